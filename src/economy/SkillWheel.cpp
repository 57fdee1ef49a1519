/*
 * Passes the horizontal part of a drag, scaled by kDragDegrees, to the library, and the end of the
 * drag even when the wheel is disabled by then.
 */
#include "economy/SkillWheel.h"

#include "economy/CharacterLibary.h"

void SkillWheel::onDrag(const zb::PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    if (CharacterLibary* lib = library.get()) lib->dragWheel(e.delta.x * CharacterLibary::kDragDegrees);
}

void SkillWheel::onEndDrag(const zb::PointerEventData& /*e*/) {
    if (CharacterLibary* lib = library.get()) lib->releaseWheel();
}
