#pragma once
#include <string>

#include "engine/base/Fields.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "fight/arena/EnemyBot.h"

// The top-view arena's zone. For now it holds the score record of one arena tank, which every
// arena bullet carries as its attacker and the tank it hits credits with the kill.
class GameZone {
public:
    struct TankData {
        engine::AssetRef<engine::Sprite> playerIcon; // the tank's avatar
        std::string playerName;  // shown over the tank and in the result table
        int playerScore = 0;     // kills this match
        int tankId = 0;          // the record's key in the arena's score table
        int tankLevel = 0;       // kept with the record; nothing reads it
        engine::Ref<EnemyBot> enemyBot; // the bot the record belongs to; none for the player's
        ENGINE_FIELDS(TankData, playerIcon, playerName, playerScore, tankId, tankLevel, enemyBot)
    };
};
