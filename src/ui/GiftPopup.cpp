/*
 * Fills the gift popup with a text and a picture and plays its opening animation. The onShow
 * variants all end in showMessage, and both sounds go through playSound, which obeys the stored
 * volume. The animation sounds the gift clip itself, through the event subscription made in start.
 */
#include "ui/GiftPopup.h"

#include "platform/store/PrefStore.h"
#include "platform/ui/Sprites.h"

void GiftPopup::awake() { ins = ref<GiftPopup>(); }

void GiftPopup::start() {
    auto* a = anim.get();
    if (!a) return;
    // Remembered apart from the public anim, which may be pointed elsewhere later: onDestroy must
    // unsubscribe from the animator that issued the id.
    listenedAnim_ = anim;
    animListener_ = a->onEvent.subscribe([self = ref<GiftPopup>()](const std::string& event) {
        auto* p = self.get();
        if (p && event == "playAudio") p->playAudio();
    });
}

void GiftPopup::onDestroy() {
    if (auto* a = listenedAnim_.get()) a->onEvent.unsubscribe(animListener_);
}

void GiftPopup::showMessage(const std::string& text, const std::string& picture) {
    if (auto* t = txtContent.get()) t->setText(text);
    if (auto* i = img.get()) {
        i->sprite = picture;
        const zb::Vec2 size = zb::Sprites::setNativeSize(*i);
        // Only the height is capped: a native size of 200 by 300 becomes 200 by 120.
        if (auto* rt = i->rectTransform(); rt && size.y > kMaxPictureHeight) {
            rt->sizeDelta = {size.x, kMaxPictureHeight};
        }
    }
    if (auto* a = anim.get()) a->play("openNotification");
}

void GiftPopup::onShow(const std::string& content, const std::string& picture) {
    // Empty content gives an empty text, not a bare prefix.
    showMessage(content.empty() ? std::string() : kPrefix + content, picture);
}

void GiftPopup::onShow(const std::string& content) { onShow(content, sprDefault); }

void GiftPopup::onShow() { showMessage("Not Enough Gold!!!", sprGold); }

void GiftPopup::onShowNotRuby() { showMessage("Not Enough Ruby!!!", sprDefault); }

void GiftPopup::onShowNotEnergy() { showMessage("Not Enough Energy!!!", sprEnergy); }

void GiftPopup::onClose() {
    playSound(clickSound);
    if (auto* a = anim.get()) a->play("popupClose");
}

void GiftPopup::playAudio() { playSound(giftSound); }

void GiftPopup::playSound(const std::shared_ptr<const zb::AudioClip>& clip) {
    const float volume = zb::PrefStore::get().getFloat("SOUND_VOLUME");
    auto* source = audioSource.get();
    // Written as a negation so that a NaN volume is refused along with zero and below.
    if (!(volume > 0.0f) || !clip || !source) return;
    source->setVolume(volume);
    source->playOneShot(clip);
}
