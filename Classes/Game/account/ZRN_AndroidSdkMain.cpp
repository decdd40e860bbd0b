#include "account/ZRN_AndroidSdkMain.h"

ZRN_AndroidSdkMain::ZRN_AndroidSdkMain() = default;

ZRN_AndroidSdkMain::~ZRN_AndroidSdkMain() = default;
