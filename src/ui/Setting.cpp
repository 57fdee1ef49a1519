#include "ui/Setting.h"

#include "platform/core/Camera.h"
#include "platform/store/PrefStore.h"

void Setting::start() {
    // Showing the stored volumes is not an edit: with save() bound to the sliders, a notified set of
    // the first slider would store the second one's placeholder value over its stored volume.
    auto& prefs = zb::PrefStore::get();
    if (auto* m = musicSlider.get()) m->setValueWithoutNotify(prefs.getFloat("MUSIC_VOLUME"));
    if (auto* s = soundSlider.get()) s->setValueWithoutNotify(prefs.getFloat("SOUND_VOLUME"));
    applyStoredShake(prefs);
    refreshShake();
}

void Setting::save() {
    auto& prefs = zb::PrefStore::get();
    if (auto* m = musicSlider.get()) prefs.setFloat("MUSIC_VOLUME", m->value());
    if (auto* s = soundSlider.get()) prefs.setFloat("SOUND_VOLUME", s->value());
    onChangeVolume.raise();
}

void Setting::toggleShake() {
    zb::Camera::shakeEnabled = !zb::Camera::shakeEnabled;
    zb::PrefStore::get().setInt(kShakeKey, zb::Camera::shakeEnabled ? 1 : 0);
    refreshShake();
}

void Setting::applyStoredShake(zb::PrefStore& prefs) {
    zb::Camera::shakeEnabled = !prefs.hasKey(kShakeKey) || prefs.getInt(kShakeKey) != 0;
}

void Setting::refreshShake() {
    if (auto* t = shakeLabel.get()) t->setText(zb::Camera::shakeEnabled ? "ON" : "OFF");
}
