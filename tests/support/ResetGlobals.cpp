#include "data/DatePassHelper.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "support/TestEngine.h"

namespace zbtest {

void resetGlobals() {
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DatePassHelper::ins.reset();
}

}  // namespace zbtest
