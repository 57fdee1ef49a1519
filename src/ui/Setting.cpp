#include "ui/Setting.h"

#include "platform/store/PrefStore.h"

void Setting::start() {
    // Showing the stored volumes is not an edit: with save() bound to the sliders, a notified set of
    // the first slider would store the second one's placeholder value over its stored volume.
    auto& prefs = zb::PrefStore::get();
    if (auto* m = musicSlider.get()) m->setValueWithoutNotify(prefs.getFloat("MUSIC_VOLUME"));
    if (auto* s = soundSlider.get()) s->setValueWithoutNotify(prefs.getFloat("SOUND_VOLUME"));
}

void Setting::save() {
    auto& prefs = zb::PrefStore::get();
    if (auto* m = musicSlider.get()) prefs.setFloat("MUSIC_VOLUME", m->value());
    if (auto* s = soundSlider.get()) prefs.setFloat("SOUND_VOLUME", s->value());
    onChangeVolume.raise();
}
