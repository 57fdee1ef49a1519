#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

class CharacterLibary;

// The face of the skill library's wheel: takes the drags over it and hands them to the library.
class SkillWheel : public zb::Component, public zb::PointerHandler {
public:
    zb::Ref<CharacterLibary> library;

    bool handlesDrag() const override { return true; }
    void onDrag(const zb::PointerEventData& e) override;
    void onEndDrag(const zb::PointerEventData& e) override;
};
