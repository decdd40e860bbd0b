#include "account/ZRN_AndroidSdkMi.h"

ZRN_AndroidSdkMi::ZRN_AndroidSdkMi() = default;

ZRN_AndroidSdkMi::~ZRN_AndroidSdkMi() = default;
