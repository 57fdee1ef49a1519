/*
 * Fills both lists from the content file through their fields description.
 */
#include "economy/VideoGiftDefine.h"

#include "platform/store/ContentLoad.h"

bool VideoGiftDefine::load() { return zb::loadContentInto(*this, kContentPath); }
