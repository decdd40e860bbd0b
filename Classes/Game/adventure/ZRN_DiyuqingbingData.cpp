/*
 * Only defines the constructor and destructor out of line; state and behaviour are inherited.
 */
#include "adventure/ZRN_DiyuqingbingData.h"

ZRN_DiyuqingbingData::ZRN_DiyuqingbingData() = default;

ZRN_DiyuqingbingData::~ZRN_DiyuqingbingData() = default;
