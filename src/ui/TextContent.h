/*
 * Holds message strings as inline statics, so every file that includes this header shares one copy
 * of each.
 */
#pragma once
#include <string>

// Fixed message texts shared by the screens.
struct TextContent {
    static inline const std::string giftWatchVideo = "You have received";
    static inline const std::string rubyNotEnough = "You need";
    static inline const std::string videoNotReady = "Video not ready. Please wait!";
    static inline const std::string getRewardSuccess = "Get rewarded successlully!";
};
