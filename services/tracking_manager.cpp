/*
 * Turns game events into named parameter lists. Each Track method adds its values to the static
 * s_Params and ends with SendEvent, which empties it, so one event must be finished before the
 * next begins. The order of the Add calls is the order in the event. A repeated name makes Add
 * throw, and that event is not sent.
 */
#include "services/tracking_manager.h"

#include <cmath>

namespace MyGame {

void TrackingManager::OnCreate() {
    MonoSingleton<TrackingManager>::OnCreate();
}

// The event lists level before where, the reverse of the argument order.
void TrackingManager::TrackGameStart(const std::string& where, std::int32_t level) {
    s_Params.Add("level", level);
    s_Params.Add("where", where);
    SendEvent("game_start");
}

void TrackingManager::TrackGameWin(const LevelRecord& record, const std::string& background) {
    s_Params.Add("level", record.levelId);
    s_Params.Add("undo_used", record.undoUsed);
    s_Params.Add("tips_used", record.tipsUsed);
    s_Params.Add("replay_used", record.replayUsed);
    s_Params.Add("background", background);
    SendEvent("game_win");
}

void TrackingManager::TrackGameFail(const LevelRecord& record) {
    s_Params.Add("level", record.levelId);
    s_Params.Add("undo_used", record.undoUsed);
    s_Params.Add("tips_used", record.tipsUsed);
    s_Params.Add("replay_used", record.replayUsed);
    SendEvent("game_fail");
}

void TrackingManager::TrackGameReward(std::int32_t level, const std::string& where) {
    s_Params.Add("level", level);
    s_Params.Add("where", where);
    SendEvent("game_reward");
}

// Both values are sent as text buckets, not numbers: 95 s and 55 s become "1" and "0.5".
void TrackingManager::TrackGameTime(std::int32_t total, std::int32_t current) {
    s_Params.Add("total", ToMinuteBucket(total));
    s_Params.Add("current", ToMinuteBucket(current));
    SendEvent("game_time");
}

void TrackingManager::TrackShopSkin(const std::string& key, const std::string& value) {
    s_Params.Add(key, value);
    SendEvent("shop_skin");
}

void TrackingManager::TrackUndoUsed(std::int32_t level) {
    s_Params.Add("level", level);
    SendEvent("undo_used");
}

void TrackingManager::TrackReplayUsed(std::int32_t level) {
    s_Params.Add("level", level);
    SendEvent("replay_used");
}

void TrackingManager::TrackSignIn(std::int32_t day, std::int32_t claimTimes) {
    s_Params.Add("day", day);
    s_Params.Add("claim_times", claimTimes);
    SendEvent("sign_in");
}

void TrackingManager::TrackUnscrewUsed(std::int32_t level) {
    s_Params.Add("level", level);
    SendEvent("unscrew_used");
}

// The value may be any AnalyticsValue alternative, the unset one included.
void TrackingManager::Track(const std::string& eventName, const std::string& key,
                            AnalyticsValue value) {
    s_Params.Add(key, std::move(value));
    SendEvent(eventName);
}

// The lower limits belong to the next bucket: 29 gives "0", 30 and 59 give "0.5", 60 gives "1".
std::string TrackingManager::ToMinuteBucket(std::int32_t seconds) {
    if (seconds < 30) {
        return "0";
    }
    if (seconds < 60) {
        return "0.5";
    }
    // Rounds down, not to nearest: 119 / 60.0 is about 1.98 and gives "1"; 120 gives "2".
    return std::to_string(static_cast<std::int64_t>(std::trunc(seconds / 60.0)));
}

void TrackingManager::SendEvent(const std::string& eventName) {
    s_Params.Send(eventName);
}

}  // namespace MyGame
