// The server's enemy and boss parameters of a stage, with their conversion into the battle's
// master-data form, the enemy and boss lists a play request asks for, and the entries sent with a
// stage start. The network records share names with master-data records; these are the
// Braxo::Network ones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/master_types.h"

namespace Braxo::Network {

struct cEnemyParam {
    int32_t enemy_id = 0;
    int32_t level = 0;
    int64_t life = 0;
    int64_t attack = 0;
    int64_t coin = 0;
    GM::eElement element = GM::eElement::None;
    int32_t family = 0;
    float attack_rate = 0;
    std::vector<float> option;
    int64_t score = 0;

    static void describe(Type<cEnemyParam>& type) {
        type.field("enemy_id", &cEnemyParam::enemy_id);
        type.field("level", &cEnemyParam::level);
        type.field("life", &cEnemyParam::life);
        type.field("attack", &cEnemyParam::attack);
        type.field("coin", &cEnemyParam::coin);
        type.field("element", &cEnemyParam::element);
        type.field("family", &cEnemyParam::family);
        type.field("attack_rate", &cEnemyParam::attack_rate);
        type.field("option", &cEnemyParam::option);
        type.field("score", &cEnemyParam::score);
    }
};

struct cEnemyParamList {
    std::vector<cEnemyParam> enemy_param_list;

    static void describe(Type<cEnemyParamList>& type) {
        type.field("enemy_param_list", &cEnemyParamList::enemy_param_list);
    }
};

// One body part of a boss.
struct cBossPartParam {
    int64_t life = 0;
    int64_t attack = 0;
    int64_t coin = 0;
    std::vector<float> attack_rate;
    std::vector<double> option;
    int32_t family = 0;
    int64_t score = 0;

    // The master-data form; the family is not carried over.
    GM::cBossPartParam convert() const;

    static void describe(Type<cBossPartParam>& type) {
        type.field("life", &cBossPartParam::life);
        type.field("attack", &cBossPartParam::attack);
        type.field("coin", &cBossPartParam::coin);
        type.field("attack_rate", &cBossPartParam::attack_rate);
        type.field("option", &cBossPartParam::option);
        type.field("family", &cBossPartParam::family);
        type.field("score", &cBossPartParam::score);
    }
};

struct cBossParam {
    int32_t boss_id = 0;
    int32_t level = 0;
    GM::eElement element = GM::eElement::None;
    std::vector<cBossPartParam> part;

    int64_t getLifeSum() const;
    // The master-data form. It starts as the first boss kind at level 1, so whatever the server does
    // not send (family and size among them) stays that kind's.
    std::shared_ptr<GM::cBossParam> convert() const;

    static void describe(Type<cBossParam>& type) {
        type.field("boss_id", &cBossParam::boss_id);
        type.field("level", &cBossParam::level);
        type.field("element", &cBossParam::element);
        type.field("part", &cBossParam::part);
    }
};

struct cBossParamList {
    std::vector<cBossParam> boss_param_list;

    static void describe(Type<cBossParamList>& type) {
        type.field("boss_param_list", &cBossParamList::boss_param_list);
    }
};

struct cEnemyInfo {
    GM::eEnemyId enemy_id = GM::eEnemyId::None;
    int32_t level = 0;

    static void describe(Type<cEnemyInfo>& type) {
        type.field("enemy_id", &cEnemyInfo::enemy_id);
        type.field("level", &cEnemyInfo::level);
    }
};

struct cBossInfo {
    GM::eBossId boss_id = GM::eBossId::None;
    int32_t level = 0;

    static void describe(Type<cBossInfo>& type) {
        type.field("boss_id", &cBossInfo::boss_id);
        type.field("level", &cBossInfo::level);
    }
};

// The enemies a play request asks for; sent without the base fields.
struct cEnemyInfoList {
    int64_t user_id = 0;
    std::vector<cEnemyInfo> enemy_info_list;

    static void describe(Type<cEnemyInfoList>& type) {
        type.field("user_id", &cEnemyInfoList::user_id);
        type.field("enemy_info_list", &cEnemyInfoList::enemy_info_list);
    }
};

// The bosses a play request asks for; sent without the base fields.
struct cBossInfoList {
    int64_t user_id = 0;
    std::vector<cBossInfo> boss_info_list;

    static void describe(Type<cBossInfoList>& type) {
        type.field("user_id", &cBossInfoList::user_id);
        type.field("boss_info_list", &cBossInfoList::boss_info_list);
    }
};

// An enemy, boss or gimmick kind of the stage layout, with its level.
struct cEntryInfo {
    int64_t id = 0;
    int64_t level = 0;

    cEntryInfo() = default;
    cEntryInfo(int64_t kind, int64_t entryLevel) : id(kind), level(entryLevel) {}

    static void describe(Type<cEntryInfo>& type) {
        type.field("id", &cEntryInfo::id);
        type.field("level", &cEntryInfo::level);
    }
};

// A support item taken into a play.
class cConsumeItemInfo {
  public:
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int64_t item_count = 0;

    cConsumeItemInfo() = default;
    cConsumeItemInfo(GM::eItemCategory category, int64_t itemId, int64_t count)
        : item_category(category), item_id(itemId), item_count(count) {}

    static void describe(Type<cConsumeItemInfo>& type) {
        type.field("item_category", &cConsumeItemInfo::item_category);
        type.field("item_id", &cConsumeItemInfo::item_id);
        type.field("item_count", &cConsumeItemInfo::item_count);
    }
};

}  // namespace Braxo::Network
