/*
 * Plans one job per sound and, when that job runs, mixes the sound from the rows that share its
 * name. planSounds reads the instruments first, because soundJob looks up the instrument of each
 * row and copies the recipes it needs into the job. makeSound then parses the rows into voices,
 * lets addVoice add their notes to one buffer of samples through sox, and encodes that buffer.
 * Times are counted in steps until addVoice turns them into seconds and sample positions.
 */
#include "tools/pack/Expression.h"
#include "tools/pack/Sox.h"
#include "tools/pack/Steps.h"

#include <cmath>

namespace pack {
namespace {

enum Column { kName, kInstrument, kVolume, kNotes, kFirstOption };
enum InstrumentColumn { kInstrumentName, kEffects };

/// Instrument name -> the sox effects that sound one note.
using Instruments = std::map<std::string, std::string>;

// step is the start, counted from the beginning of the tune, and steps is the length; frequency is
// in Hz.
struct Note {
    float step = 0;
    float steps = 1;
    float frequency = 0;
};

struct Voice {
    Place place;
    std::string effects;
    float volume = 1;
    // Length of the tune with its rests. readVoice leaves it above zero, which addVoice needs to
    // get from one repeat to the next.
    float steps = 0;
    std::vector<Note> notes;
};

/// "A4" is 440 Hz; "C#5" and "Eb3" are accepted.
float frequencyOf(const std::string& pitch) {
    // The index of a letter is its number of semitones above C: C is 0, E is 4, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const size_t degree = pitch.size() < 2 ? std::string_view::npos : kScale.find(pitch[0]);
    const int shift = degree == std::string_view::npos ? 0 : (pitch[1] == '#') - (pitch[1] == 'b');
    const std::optional<float> octave =
        degree == std::string_view::npos ? std::nullopt : parseNumber(pitch.substr(shift == 0 ? 1 : 2));
    if (!octave) throw std::invalid_argument("'" + pitch + "' is not a note");
    // Counts semitones from A4, twelve to a doubling: "C#5" gives 60 + 0 + 1 - 57 = 4, so 440 *
    // 2^(4/12), about 554.37 Hz.
    return 440 * std::exp2((*octave * 12 + static_cast<float>(degree) + static_cast<float>(shift - kConcertA)) / 12);
}

// Notes joined by '+' start together, '.' is a rest and ':' gives a length other than 1. "A4:2 .
// C5+E5" puts A4 at step 0 for two steps and both C5 and E5 at step 3, four steps in all.
Voice readVoice(const Row& row, const Instruments& instruments) {
    Voice voice{row.place, instruments.at(row.cell(kInstrument)), row.number(kVolume, "volume")};
    try {
        for (const std::string& word : words(row.required(kNotes, "tune"))) {
            if (word == "|") continue;
            const std::vector<std::string> halves = split(word, ':');
            const float steps = halves.size() > 1 ? toNumber(halves[1]) : 1;
            if (steps <= 0) throw std::invalid_argument("'" + word + "' has no length");
            if (halves[0] != ".") {
                for (const std::string& pitch : split(halves[0], '+'))
                    voice.notes.push_back({voice.steps, steps, frequencyOf(pitch)});
            }
            voice.steps += steps;
        }
        if (voice.notes.empty()) throw std::invalid_argument("the tune has no notes");
    } catch (const std::invalid_argument& error) {
        // A SourceError from required() is not an invalid_argument, so it passes this handler and
        // keeps its message.
        throw SourceError(row.place, error.what());
    }
    return voice;
}

// Repeats the tune up to totalSteps: a tune of 4 steps in a total of 10 starts at 0, 4 and 8, and
// the last pass leaves out notes from step 10 on.
void addVoice(std::vector<float>& mix, const Voice& voice, float totalSteps, float stepSeconds, const Sox& sox) {
    std::map<std::string, std::vector<float>> sounded;
    for (float start = 0; start < totalSteps; start += voice.steps) {
        for (const Note& note : voice.notes) {
            // The notes are in order of their start, so the ones after this are too late as well.
            if (start + note.step >= totalSteps) break;
            const std::string effects = substitute(
                voice.effects, {{"f", formatNumber(note.frequency)}, {"d", formatNumber(note.steps * stepSeconds)}});
            // Equal pitch and length give equal effects, so sox runs once for them and the samples
            // are reused.
            std::vector<float>& samples = sounded[effects];
            if (samples.empty()) samples = sox.synthesise(words(effects));
            const auto first = static_cast<size_t>((start + note.step) * stepSeconds * Sox::kRate);
            // Resizing can move the buffer, so the pointer is taken afterwards. max() keeps the
            // longer tail of an earlier note.
            mix.resize(std::max(mix.size(), first + samples.size()));
            float* out = mix.data() + first;
            for (const float sample : samples) *out++ += sample * voice.volume;
        }
    }
}

/// What rings on past the end of a loop sounds at its start.
void wrapAround(std::vector<float>& mix, size_t length) {
    // With a length of 100, sample 250 is added to sample 50. The length must not be zero, which
    // makeSound rules out; a shorter mix is padded with silence.
    for (size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

void makeSound(const std::vector<Row>& rows, const Instruments& instruments, const fs::path& file) {
    Parameters options;
    std::vector<Voice> voices;
    float longest = 0;
    for (const Row& row : rows) {
        addOptions(options, row, kFirstOption);
        longest = std::max(longest, voices.emplace_back(readVoice(row, instruments)).steps);
    }
    const float stepSeconds = takeNumber(options, "step", 0.08F);
    const bool loops = takeNumber(options, "loop", 0) != 0;
    // The options of all rows share one set, and what is left once "step" and "loop" are taken is
    // unknown.
    if (!options.empty()) throw std::invalid_argument("the option '" + options.begin()->first + "' is unknown");
    if (longest * stepSeconds * Sox::kRate < 1) throw std::invalid_argument("the sound has no length");

    const Sox sox;
    std::vector<float> mix;
    for (const Voice& voice : voices) {
        try {
            // In a loop the shorter voices repeat until the longest one ends; otherwise each tune
            // plays once.
            addVoice(mix, voice, loops ? longest : voice.steps, stepSeconds, sox);
        } catch (const std::invalid_argument& error) {
            throw SourceError(voice.place, error.what());
        }
    }
    if (loops) wrapAround(mix, static_cast<size_t>(longest * stepSeconds * Sox::kRate));
    sox.encode(mix, file);
}

Job soundJob(const std::vector<Row>& rows, const Instruments& instruments) {
    const std::string name = rows.front().required(kName, "name");
    if (!name.ends_with(".mp3") && !name.ends_with(".wav"))
        throw SourceError(rows.front().place, "a sound's name ends in .mp3 or .wav");
    Fingerprint fingerprint("sound 1");
    Instruments used;
    for (const Row& row : rows) {
        const auto instrument = instruments.find(row.required(kInstrument, "instrument"));
        if (instrument == instruments.end())
            throw SourceError(row.place, "there is no instrument '" + row.cell(kInstrument) + "'");
        used.insert(*instrument);
        // Adding the recipe makes an edited instrument change the fingerprint of the sounds that
        // use it.
        fingerprint.add(row.text).add(instrument->second);
    }
    // The job captures copies, because the rows and instruments of planSounds are gone by the time
    // it runs.
    return {
        rows.front().place, {name}, fingerprint, [=](const fs::path& folder) { makeSound(rows, used, folder / name); }};
}

}  // namespace

void planSounds(const fs::path& content, Plan& plan) {
    Instruments instruments;
    for (const Row& row : readManifests(content / "sounds" / "instruments")) {
        plan.claim("the instrument " + row.cell(kInstrumentName), row.place);
        instruments[row.cell(kInstrumentName)] = row.required(kEffects, "recipe");
    }
    // readManifests does not descend into subfolders, so the instruments are not read as sounds.
    for (const std::vector<Row>& rows : groupByName(readManifests(content / "sounds")))
        plan.attempt([&] { plan.add(soundJob(rows, instruments)); });
}

}  // namespace pack
