#pragma once
#include <memory>
#include <string>

#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The short gift message: what was received, or that gold, ruby or energy ran short. Its
// "openNotification" animation brings it in and takes it away again; a tap closes it early.
class GiftPopup : public zb::Component {
public:
    static constexpr float kMaxPictureHeight = 120.0f;
    static inline const std::string kPrefix = "You receive: ";

    // Set when created; empty once it is gone.
    static inline zb::Ref<GiftPopup> ins;

    zb::Ref<zb::Text> txtContent;
    zb::Ref<zb::Image> img;
    zb::Ref<zb::StateAnimator> anim;
    zb::Ref<zb::AudioSource> audioSource;
    std::shared_ptr<const zb::AudioClip> clickSound;
    std::shared_ptr<const zb::AudioClip> giftSound;
    std::string sprDefault;
    std::string sprGold;
    std::string sprEnergy;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void onShow(const std::string& content, const std::string& picture);
    void onShow(const std::string& content);
    // "Not Enough Gold!!!"
    void onShow();
    void onShowNotRuby();
    void onShowNotEnergy();
    void onClose();
    // The gift sound; the open animation calls it through its "playAudio" event.
    void playAudio();

private:
    void showMessage(const std::string& text, const std::string& picture);
    void playSound(const std::shared_ptr<const zb::AudioClip>& clip);
    zb::Ref<zb::StateAnimator> listenedAnim_;
    zb::Event<const std::string&>::Id animListener_ = 0;
};
