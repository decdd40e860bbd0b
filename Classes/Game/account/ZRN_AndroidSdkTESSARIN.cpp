#include "account/ZRN_AndroidSdkTESSARIN.h"

ZRN_AndroidSdkTESSARIN::ZRN_AndroidSdkTESSARIN() = default;

ZRN_AndroidSdkTESSARIN::~ZRN_AndroidSdkTESSARIN() = default;
