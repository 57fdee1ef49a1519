#pragma once

class GameResult;
class SpecialGift;

// The special gift popup over a result screen, hidden; the result's GIFT button opens it.
SpecialGift& buildSpecialGift(GameResult& result);
