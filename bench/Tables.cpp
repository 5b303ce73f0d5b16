/*
 * Measures the table cipher in both directions on a buffer of 1 MiB, and the loading of a whole
 * enciphered table. WideTableFile builds the table in memory as 32-bit words followed by a block
 * of strings. TableLoad writes that to a temporary file once, outside the timing, then makes a new
 * Parser and reads the file again in each iteration.
 */
#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Data/Tables/FileTool.h"
#include "Data/Tables/Parser.h"
#include "Data/Tables/RecordType.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

constexpr size_t kCipherBytes = 1 << 20;

void Decipher(benchmark::State& state) {
    std::string bytes(kCipherBytes, 'x');
    // Each round works on the output of the one before; only the amount of data matters here, not
    // what it says.
    for (auto _ : state) FileTool::UnitDeEncrypt(bytes.data(), bytes.size());
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK(Decipher);

// The same rounds, one block after the other: what deciphering would cost without the blocks side by side.
void Encipher(benchmark::State& state) {
    std::string bytes(kCipherBytes, 'x');
    for (auto _ : state) FileTool::UnitEncrypt(bytes.data(), bytes.size());
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK(Encipher);

// A row takes 40 words in the file, whatever the size of the texts here: the id, one place in the
// string pool for each of the two texts, and 37 values.
struct WideRecord {
    uint32_t id;
    TableText<32> name;
    TableText<256> description;
    uint32_t values[37];
};

std::string WideTableFile(uint32_t rows) {
    const auto& columns = RecordTypeOf<WideRecord>().columns;
    std::vector<uint32_t> words;
    // One line for the column types and one for each row.
    words.reserve(columns.size() * (rows + 1));
    for (const auto& column : columns) words.push_back(column.type);
    StringPool pool;
    for (uint32_t id = 1; id <= rows; ++id) {
        words.push_back(id);
        words.push_back(pool.PlaceOf("Item " + std::to_string(id)));
        words.push_back(pool.PlaceOf("A blade of cold iron,/nforged as number " + std::to_string(id)));
        // Appends 37 copies of the id, taking the count from the record so that the two cannot
        // drift apart.
        words.resize(words.size() + std::size(WideRecord{}.values), id);
    }
    // The header goes in last because the size of the string block is known only once every row
    // has placed its texts.
    words.insert(words.begin(), {CTxtReader::BinaryHeader::kMagic, static_cast<uint32_t>(columns.size()), rows,
                                 static_cast<uint32_t>(pool.Block().size())});
    std::string bytes =
        std::string(reinterpret_cast<const char*>(words.data()), sizeof(uint32_t) * words.size()) + pool.Block();
    // Header, words and strings are enciphered together, as one run of bytes.
    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    return bytes;
}

void TableLoad(benchmark::State& state) {
    engine::setLogThreshold(engine::LogLevel::Warning);
    const auto folder = std::filesystem::temp_directory_path();
    // The process id keeps two runs at the same time from overwriting each other's file.
    const std::string name = "melquin-bench-" + std::to_string(getpid());
    engine::replaceFile(folder / (name + ".zy"), WideTableFile(static_cast<uint32_t>(state.range())));
    for (auto _ : state) {
        Parser<WideRecord> table(RecordTypeOf<WideRecord>(), TableFilesIn(folder));
        if (!table.Init(name)) state.SkipWithError("the table did not load");
    }
    std::filesystem::remove(folder / (name + ".zy"));
}
BENCHMARK(TableLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
