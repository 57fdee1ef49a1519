#pragma once
#include "items/ResourceItem.h"

// A consumable that stacks like a material, such as a chest key.
class AttritionItem : public ResourceItem {};
