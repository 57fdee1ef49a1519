#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// A row of three stars on the result screen: as many lit as the count.
class StarNumPopupRerult : public zb::Component {
public:
    zb::Ref<zb::GameObject> star1;
    zb::Ref<zb::GameObject> star2;
    zb::Ref<zb::GameObject> star3;

    // Star k shows exactly when k <= numStar; 0 hides all three.
    void onShow(int numStar);
};
