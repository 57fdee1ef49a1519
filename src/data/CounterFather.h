#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The menu's counter hub. Its change events belong to the class: listeners stay subscribed when
// the menu object is replaced, and the profile raises them only while a CounterFather exists.
class CounterFather : public zb::Component {
public:
    static inline zb::Event<> onChangeGold;
    static inline zb::Event<> onChangeRuby;
    static inline zb::Event<> onChangeEnergy;
    static inline zb::Event<> onChangeSkip;
    static inline zb::Event<> onChangePlayerStat;
    static inline zb::Event<> onChangePlayerName;

    // The one in the loaded scenes, or none (during a level, for example).
    static CounterFather* Instance();

    void changeGold() { raise(onChangeGold); }
    void changeRuby() { raise(onChangeRuby); }
    void changeEnergy() { raise(onChangeEnergy); }
    void changeSkip() { raise(onChangeSkip); }
    void changePlayerStat() { raise(onChangePlayerStat); }
    void changeName() { raise(onChangePlayerName); }

    static void restoreInitialValues();

private:
    static void raise(const zb::Event<>& e) {
        if (!e.empty()) e.raise();
    }
    static inline zb::Ref<CounterFather> instance_;
};
