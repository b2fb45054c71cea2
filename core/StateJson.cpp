#include "core/StateJson.h"

#include "core/StateFields.h"

namespace zestwick {

namespace {

nlohmann::json lettersToJson(const std::vector<ShuffledLetter>& letters) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : letters)
        list.push_back({{"letter", entry.letter}, {"order", entry.order}});
    return list;
}

} // namespace

nlohmann::json stateToJson(const State& s) {
    nlohmann::json j = {
        {"splash", s.splash},
        {"splashstop", s.splashstop},
        {"sparkle", s.sparkle},
        {"scoreanim", s.scoreanim},
        {"maingamechoose", s.maingamechoose},
        {"resumegoto", s.resumegoto},
        {"titleletters", lettersToJson(s.titleletters)},
        {"dictotal", s.dictotal},
        {"gameletters", s.gameletters},
        {"gamelettersx", s.gamelettersx},
        {"gameletterstop", s.gameletterstop},
        {"letchoose", s.letchoose},
        {"choose", s.choose},
        {"numj", s.numj}, {"numq", s.numq}, {"numx", s.numx}, {"numz", s.numz},
        {"jup", s.jup}, {"qup", s.qup}, {"xup", s.xup}, {"zup", s.zup},
        {"gamelettercount", s.gamelettercount},
        {"spellword", s.spellword},
        {"turns", s.turns},
        {"roundscore", s.roundscore},
        {"totalscore", s.totalscore},
        {"gamelettercountx", s.gamelettercountx},
        {"spellloop", s.spellloop},
        {"xinc", s.xinc},
        {"wordstorescore", s.wordstorescore},
        {"wordstorestring", s.wordstorestring},
        {"vowels", s.vowels},
        {"consonants", s.consonants},
        {"letters", s.letters},
        {"letterscores", s.letterscores},
        {"letternumberbonus", s.letternumberbonus},
        {"stopvowels", s.stopvowels},
        {"stopletters", s.stopletters},
        {"medalcount", s.medalcount},
        {"founda", s.founda}, {"founde", s.founde}, {"foundi", s.foundi}, {"foundo", s.foundo},
        {"foundu", s.foundu}, {"foundq", s.foundq}, {"foundj", s.foundj}, {"foundx", s.foundx},
        {"foundz", s.foundz}, {"foundy", s.foundy}, {"foundk", s.foundk}, {"foundh", s.foundh},
        {"foundw", s.foundw}, {"foundvowels", s.foundvowels},
        {"chooseachpage", s.chooseachpage},
        {"chooseach", s.chooseach},
        {"additup", s.additup},
        {"mword", lettersToJson(s.mword)},
        {"titlename", s.titlename},
        {"writeintbytes", s.writeintbytes.bytes},
    };
    // Word lists are shown by their length: 80 thousand words would drown the dump.
    for (const auto& list : wordListFields)
        j[std::string("word") + list.initial] = (s.*list.list).size();
    // The fields are named after their store keys: "x" + "a1", "wordz" + "a2a".
    for (const auto& value : achievementValueFields)
        j[std::string("x").append(value.key)] = s.*value.value;
    for (const auto& word : recordWordFields)
        j[std::string("wordz").append(word.key.substr(4))] = s.*word.word;
    for (const auto& medal : medalFields) {
        j[std::string(medal.levelName)] = s.*medal.level;
        j[std::string(medal.tableName)] = s.*medal.table;
    }
    return j;
}

nlohmann::json placedObjectsToJson(const Display& display) {
    nlohmann::json objects = nlohmann::json::object();
    for (const auto& object : display.objects()) {
        if (!display.placed(object))
            continue;
        nlohmann::json texts = nlohmann::json::object();
        for (std::size_t i = 0; i < object.texts.size(); ++i)
            texts[object.spec->fields[i].field] = object.texts[i];
        objects[object.spec->name] = {
            {"shown", object.shown},   {"texts", texts},       {"picture", object.picture},
            {"alpha", object.alpha},   {"x", object.x},        {"playing", object.playing},
            {"handlers", object.handlers.size()},
        };
    }
    return objects;
}

} // namespace zestwick
