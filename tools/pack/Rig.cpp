/*
 * Reads rig files into lines of words, and runs those lines as a small command language that
 * yields a Rig. RigSources loads the files once and keeps a digest of each; a Builder then serves
 * one buildRig call, and repeat and include run their lines in that same Builder, sharing
 * parameters and names. Bones and pictures are known by their position in the Rig's vectors, so a
 * line can only refer to what earlier lines defined. RigSources::fingerprint must come before
 * buildRig, since it is the one that stops rigs that include themselves.
 */
#include "tools/pack/Rig.h"

#include <algorithm>
#include <set>
#include <span>

namespace pack {
namespace {

using Line = RigSources::Line;
using Words = std::vector<std::string>;

// The starting rig is depth 0, so a chain of nine rigs passes and a tenth is refused.
constexpr int kDeepestInclude = 8;
const std::set<std::string> kChannels = {"x", "y", "rot", "sx", "sy", "alpha"};
const std::set<std::string> kEases = {"linear", "smooth", "in", "out", "back", "step"};

/// Splits at blanks, except inside braces or quotes; the quotes are dropped.
Words splitLine(std::string_view line) {
    // The line key arm rot "0:0 1:5" gives four words, the last being 0:0 1:5.
    Words found(1);
    bool inBraces = false, inQuotes = false;
    for (const char character : line) {
        // Braces stay in the word and do not nest: the first closing one ends the group.
        if (character == '{' || character == '}') inBraces = character == '{';
        if (character == '"')
            inQuotes = !inQuotes;
        else if (inBraces || inQuotes || !std::isspace(static_cast<unsigned char>(character)))
            found.back() += character;
        else
            found.emplace_back();
    }
    std::erase(found, "");
    return found;
}

std::pair<std::string, std::string> splitOption(const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("'" + word + "' should be key=value");
    return {word.substr(0, equals), word.substr(equals + 1)};
}

const std::string& argument(const Words& words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument("'" + words[0] + "' needs more values");
    return words[index];
}

std::pair<float, float> toPair(const std::string& text, char separator) {
    const Words halves = split(text, separator);
    return {toNumber(halves.front()), toNumber(halves.back())};
}

/// "scale" stands for both of its axes.
Words channelsOf(const std::string& name) {
    if (name == "scale") return {"sx", "sy"};
    if (!kChannels.contains(name)) throw std::invalid_argument("'" + name + "' is unknown");
    return {name};
}

class Builder {
public:
    Builder(const RigSources& sources, const Parameters& given, const Place& user)
        : m_sources(sources), m_user(user), m_parameters(given) {}

    Rig build(const std::string& name) {
        // A copy, because set and repeat change m_parameters while the lines run.
        const Parameters given = m_parameters;
        run(m_sources.lines(name, m_user));
        // Checked after the run, because defaults lines, those of included rigs too, declare the
        // names along the way.
        for (const auto& [key, value] : given) {
            if (!m_declared.contains(key))
                throw SourceError(m_user, "the rig '" + name + "' has no parameter '" + key + "'");
        }
        return std::move(m_rig);
    }

private:
    void run(std::span<const Line> lines) {
        for (size_t at = 0; at < lines.size(); ++at) {
            const Line& line = lines[at];
            try {
                // These three commands get the raw words: repeat evaluates its own header, while
                // set and defaults fill in one option at a time, so that an option can use one set
                // before it on the same line.
                if (line.words[0] == "repeat")
                    at += repeat(lines.subspan(at));
                else if (line.words[0] == "set")
                    set(line.words);
                else if (line.words[0] == "defaults")
                    declare(line.words);
                else
                    obey(evaluated(line.words), line.place);
            } catch (const std::invalid_argument& error) {
                throw SourceError(line.place, std::string(error.what()) + " (building " + m_user.describe() + ")");
            }
        }
    }

    Words evaluated(Words words) const {
        for (std::string& word : words) word = substitute(word, m_parameters);
        return words;
    }

    /// Returns how far its "end" lies ahead.
    size_t repeat(std::span<const Line> lines) {
        size_t end = 0;
        for (int depth = 1; depth > 0;) {
            if (++end == lines.size()) throw std::invalid_argument("'repeat' has no 'end'");
            // Nested blocks raise depth and each end lowers it, so the search stops at the end
            // that belongs to this repeat.
            depth += (lines[end].words[0] == "repeat") - (lines[end].words[0] == "end");
        }
        const Words words = evaluated(lines[0].words);
        const int count = static_cast<int>(toNumber(argument(words, 1)));
        // With a count of 3 the block runs with i as 0, 1 and 2; a count of zero or less skips it.
        // The parameter keeps its last value afterwards.
        for (int index = 0; index < count; ++index) {
            m_parameters[words.size() > 2 ? words[2] : "i"] = std::to_string(index);
            run(lines.subspan(1, end - 1));
        }
        return end;
    }

    void declare(const Words& words) {
        for (const std::string& word : std::span(words).subspan(1)) {
            const auto [key, value] = splitOption(word);
            m_declared.insert(key);
            // A value from the caller or from an earlier line wins; the name counts as declared
            // either way.
            if (!m_parameters.contains(key)) m_parameters[key] = substitute(value, m_parameters);
        }
    }

    void set(const Words& words) {
        for (const std::string& word : std::span(words).subspan(1)) {
            const auto [key, value] = splitOption(word);
            m_parameters[key] = substitute(value, m_parameters);
        }
    }

    void obey(const Words& words, const Place& place) {
        const std::string& command = words[0];
        if (command == "include")
            run(m_sources.lines(argument(words, 1), place));
        else if (command == "size")
            std::tie(m_rig.width, m_rig.height) = toPair(argument(words, 1), 'x');
        else if (command == "picture")
            addPicture(words, place);
        else if (command == "bone")
            addBone(words);
        else if (command == "movement")
            addMovement(words);
        else if (command == "key")
            addTrack(words);
        else if (command == "event")
            movement().events.emplace(timeOf(argument(words, 1)), argument(words, 2));
        else
            throw std::invalid_argument("'" + command + "' is not a command");
    }

    void addPicture(const Words& words, const Place& place) {
        Picture picture{place, argument(words, 2), {}};
        picture.setSize(argument(words, 3));
        // The check for word 3 above keeps words[1] and subspan(4) in range. insert keeps the
        // first value of a repeated option.
        for (const std::string& word : std::span(words).subspan(4)) picture.parameters.insert(splitOption(word));
        define(m_pictures, words[1]);
        m_rig.pictures.push_back(std::move(picture));
    }

    void addBone(const Words& words) {
        Rig::Bone bone{argument(words, 1)};
        // The parent has to be defined already, so parents come before their children in the list;
        // a dash means none.
        if (argument(words, 2) != "-") bone.parent = lookUp(m_bones, words[2]);
        for (const std::string& word : std::span(words).subspan(3)) {
            const auto [key, value] = splitOption(word);
            if (key == "picture")
                bone.picture = lookUp(m_pictures, value);
            else if (key == "pivot")
                std::tie(bone.pivotX, bone.pivotY) = toPair(value, ',');
            else if (key == "add")
                bone.additive = toNumber(value) != 0;
            else if (key == "z")
                bone.rest[key] = toNumber(value);
            else
                for (const std::string& channel : channelsOf(key)) bone.rest[channel] = toNumber(value);
        }
        define(m_bones, bone.name);
        m_rig.bones.push_back(std::move(bone));
    }

    void addMovement(const Words& words) {
        Rig::Movement added{argument(words, 1), toNumber(argument(words, 2))};
        if (added.seconds <= 0) throw std::invalid_argument("a movement needs a length");
        for (const std::string& word : std::span(words).subspan(3)) {
            const auto [key, value] = splitOption(word);
            if (key == "loop")
                added.loops = toNumber(value) != 0;
            else if (key == "blend")
                added.blend = toNumber(value);
            else
                throw std::invalid_argument("'" + key + "' is unknown");
        }
        define(m_movements, added.name);
        m_rig.movements.push_back(std::move(added));
    }

    void addTrack(const Words& words) {
        // Called for its check alone: it proves that words 1 to 3 exist.
        argument(words, 3);
        const int bone = lookUp(m_bones, words[1]);
        // scale gives two tracks, read separately because each axis has its own rest value.
        for (const std::string& channel : channelsOf(words[2])) {
            std::vector<Rig::Key> keys;
            for (const std::string& group : std::span(words).subspan(3)) {
                for (const std::string& word : pack::words(group))
                    keys.push_back(readKey(word, m_rig.bones[bone], channel));
            }
            // Two keys may share a time; only a step backwards is refused.
            if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Rig::Key::time))
                throw std::invalid_argument("the keys are missing or out of order");
            // A later line for the same bone and channel replaces the earlier track.
            movement().tracks[{bone, channel}] = std::move(keys);
        }
    }

    /// Sources give values relative to the rest pose, opacity aside; the result is absolute.
    Rig::Key readKey(const std::string& word, const Rig::Bone& bone, const std::string& channel) {
        const Words fields = split(word, ':');
        if (fields.size() < 2 || (fields.size() > 2 && !kEases.contains(fields[2])))
            throw std::invalid_argument("'" + word + "' should be time:value or time:value:ease");
        // A bone resting at x = 10 turns a key of 5 into 15, and one resting at sx = 2 turns 1.5
        // into 3. Without a rest value the number stands as written.
        float value = toNumber(fields[1]);
        if (const auto rest = bone.rest.find(channel); rest != bone.rest.end() && channel != "alpha")
            value = channel == "sx" || channel == "sy" ? value * rest->second : value + rest->second;
        return {timeOf(fields[0]), value, fields.size() > 2 ? fields[2] : "smooth"};
    }

    float timeOf(const std::string& fraction) {
        const float value = toNumber(fraction);
        if (value < 0 || value > 1) throw std::invalid_argument("times run from 0 to 1, not to " + fraction);
        // In a movement of 2 seconds, 0.25 becomes 0.5 seconds.
        return value * movement().seconds;
    }

    Rig::Movement& movement() {
        if (m_rig.movements.empty()) throw std::invalid_argument("no movement has begun");
        return m_rig.movements.back();
    }

    using Names = std::map<std::string, int>;

    static void define(Names& names, const std::string& name) {
        // The size before the insertion becomes the item's index, which holds only while each
        // define goes with one push_back to the matching vector.
        if (!names.emplace(name, names.size()).second) throw std::invalid_argument("'" + name + "' is defined twice");
    }

    static int lookUp(const Names& names, const std::string& name) {
        const auto found = names.find(name);
        if (found == names.end()) throw std::invalid_argument("'" + name + "' is not defined");
        return found->second;
    }

    // The Builder holds references to the sources and the user, so both must outlive it; buildRig
    // uses it within one expression.
    const RigSources& m_sources;
    const Place& m_user;
    Parameters m_parameters;
    std::set<std::string> m_declared;
    Names m_pictures, m_bones, m_movements;
    Rig m_rig;
};

}  // namespace

RigSources::RigSources(const fs::path& content, const Templates& templates) {
    for (const fs::path& file : listFiles(content / "skeletons" / "rigs", ".rig", Depth::Tree)) {
        const auto [entry, isNew] = m_sources.try_emplace(file.stem().string());
        // The stem alone is the name, so files in different folders collide too.
        if (!isNew) throw SourceError({file}, "another rig has the same name");
        Source& source = entry->second;
        const std::string text = readFile(file);
        Fingerprint digest(text);
        int number = 0;
        for (const std::string& written : split(text, '\n')) {
            const Line line{{file, ++number}, splitLine(written)};
            // Blank lines and comments are dropped after counting, so places keep the line numbers
            // of the file. Each stored line has a first word, which run relies on.
            if (line.words.empty() || line.words[0].starts_with('#')) continue;
            source.lines.push_back(line);
            if (line.words[0] == "include" && line.words.size() > 1) source.includes.push_back(line);
            // The template goes into the digest because the picture depends on it; its name is
            // taken here before parameters are filled in.
            if (line.words[0] == "picture" && line.words.size() > 2)
                templates.fingerprint({line.place, line.words[2], {}}, digest);
        }
        source.digest = digest.hex();
    }
}

const RigSources::Source& RigSources::find(const std::string& name, const Place& user) const {
    const auto found = m_sources.find(name);
    if (found == m_sources.end()) throw SourceError(user, "there is no rig '" + name + "'");
    return found->second;
}

const std::vector<Line>& RigSources::lines(const std::string& name, const Place& user) const {
    return find(name, user).lines;
}

void RigSources::fingerprint(const std::string& name, const Place& user, Fingerprint& into) const {
    addSources(name, user, into, 0);
}

void RigSources::addSources(const std::string& name, const Place& user, Fingerprint& into, int depth) const {
    if (depth > kDeepestInclude) throw SourceError(user, "the rig '" + name + "' includes itself");
    const Source& source = find(name, user);
    into.add(source.digest);
    // Include names are taken as written, without parameters filled in; an unknown one is reported
    // at the include line.
    for (const Line& include : source.includes) addSources(include.words[1], include.place, into, depth + 1);
}

Rig buildRig(const RigSources& sources, const std::string& name, const Parameters& given, const Place& user) {
    return Builder(sources, given, user).build(name);
}

}  // namespace pack
