#pragma once
// The analytics facade: one operation per game event. Each adds the event's parameters, in a
// fixed order, to the shared parameter map and then runs the send step, which ends the event and
// empties the map (see analytics_params.h for where the finished event goes).

#include "framework/mono_singleton.h"
#include "services/analytics_params.h"
#include "services/level_record.h"

#include <cstdint>
#include <string>

namespace MyGame {

class TrackingManager : public GameFramework::MonoSingleton<TrackingManager> {
  public:
    // "game_start": level, where.
    void TrackGameStart(const std::string& where, std::int32_t level);
    // "game_win": level, undo_used, tips_used, replay_used, background.
    void TrackGameWin(const LevelRecord& record, const std::string& background);
    // "game_fail": level, undo_used, tips_used, replay_used.
    void TrackGameFail(const LevelRecord& record);
    // "game_reward": level, where.
    void TrackGameReward(std::int32_t level, const std::string& where);
    // "game_time": total and current play time in seconds, each as a minute bucket.
    void TrackGameTime(std::int32_t total, std::int32_t current);
    // "shop_skin": the one parameter `key` = `value`.
    void TrackShopSkin(const std::string& key, const std::string& value);
    // "undo_used": level.
    void TrackUndoUsed(std::int32_t level);
    // "replay_used": level.
    void TrackReplayUsed(std::int32_t level);
    // "sign_in": day, claim_times.
    void TrackSignIn(std::int32_t day, std::int32_t claimTimes);
    // "unscrew_used": level.
    void TrackUnscrewUsed(std::int32_t level);
    // `eventName` with the one parameter `key` = `value`.
    void Track(const std::string& eventName, const std::string& key, AnalyticsValue value);

    // Play-time bucket: "0" below 30 s (negatives included), "0.5" from 30 to 59 s, else the
    // whole minutes as decimal text.
    static std::string ToMinuteBucket(std::int32_t seconds);

    // The parameters of the event being built: empty between operations.
    static const AnalyticsParams& params() { return s_Params; }

  protected:
    void OnCreate() override;

  private:
    static void SendEvent(const std::string& eventName);

    static inline AnalyticsParams s_Params;
};

}  // namespace MyGame
