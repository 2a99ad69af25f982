/*
 * Reads the JSON the table builders work from and normalises the requirements they store. Both
 * loaders end in parseFile, but they treat absence differently: a missing public data file gives
 * nothing, so its tables can be skipped, while a missing authored file throws. A public file that
 * exists but does not parse throws as well.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PackTables.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::contentbuild {

namespace {

Json parseFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // Parser errors do not say which file they came from, so they are rethrown with its path in
    // front.
    try {
        return json::parse(bytes.str());
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace

std::optional<Json> SourceData::load(const std::string& relativePath) const {
    // The folder test comes first: without a data folder there is nothing to dereference for the
    // path.
    if (!folder_ || !std::filesystem::exists(*folder_ / relativePath)) {
        return std::nullopt;
    }
    return parseFile(*folder_ / relativePath);
}

Json AuthoredContent::load(const std::string& name) const { return parseFile(folder_ / name); }

std::optional<std::string> hiscoreSkillName(const std::string& name) {
    static const std::map<std::string, std::string> renamed = {{"Runecrafting", "Runecraft"}};
    static const std::set<std::string> notSkills = {"Quest point", "Quest points", "Kudos",
                                                    "Combat",      "Combat level", "Total level"};
    if (notSkills.contains(name)) {
        return std::nullopt;
    }
    const auto found = renamed.find(name);
    return found == renamed.end() ? name : found->second;
}

std::string requirementsJSON(const std::map<std::string, std::int64_t>& skills,
                             const std::vector<std::string>& quests) {
    Json skillObject = Json::object();
    for (const auto& [skill, level] : skills) {
        skillObject[skill] = level;
    }
    return json::dumpCompact(Json{{"skills", skillObject}, {"quests", quests}});
}

}  // namespace orvane::contentbuild
