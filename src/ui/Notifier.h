#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The red mark on a menu button that says something behind it wants the player. Each kind of badge
// counts its own thing in setUI; anything that changes what it counts calls refresh().
class Notifier : public zb::Component {
public:
    zb::Ref<zb::GameObject> redNote;
    int counter = 0;

    // Recounts and shows or hides the red mark.
    virtual void setUI() {}
    void refresh() { setUI(); }

    void start() override { setUI(); }

protected:
    void showRedNote(bool shown) {
        if (zb::GameObject* note = redNote.get()) note->setActive(shown);
    }
};
