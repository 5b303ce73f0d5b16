/*
 * Runs the sox program as a child process and exchanges samples with it as raw float files in a
 * scratch folder, which lives as long as the object. synthesise and encode build the arguments,
 * and run starts sox, waits for it and turns a failure into an exception. The file names in the
 * folder are fixed, so calls on one object must not overlap.
 */
#include "tools/pack/Sox.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pack {

Sox::Sox() {
    std::string pattern = fs::temp_directory_path() / "melquin-pack-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_scratch = pattern;
}

Sox::~Sox() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_scratch, ignored);
}

std::vector<float> Sox::synthesise(const std::vector<std::string>& effects) const {
    const fs::path file = m_scratch / "note.f32";
    std::vector<std::string> arguments = {"-r", std::to_string(kRate), "-c", "3", "-n", "-c", "1", file};
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    // Effects that set no length would otherwise run until the disk is full.
    arguments.insert(arguments.end(), {"trim", "0", "20"});
    run(arguments);
    const std::string bytes = readFile(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Copied rather than cast, since the bytes of a string need not be aligned for floats.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void Sox::encode(const std::vector<float>& samples, const fs::path& file) const {
    const fs::path raw = m_scratch / "mix.f32";
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // Raw samples have no header, so rate and channels come before their file name; what follows
    // that name applies to the output.
    const bool isMp3 = file.extension() == ".mp3";
    // For MP3: 64 kbit/s, from the encoder's quick setting.
    run({"-r", std::to_string(kRate), "-c", "1", raw, isMp3 ? "-C" : "-b", isMp3 ? "64.7" : "16", fs::absolute(file)});
}

void Sox::run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"sox", "-R", "-V1"});  // repeatable noise; errors only
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // argv points into the strings, so arguments must not change from here on. No shell is
    // involved, and each string reaches sox as one argument.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const fs::path log = m_scratch / "errors.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (failure != 0) throw std::invalid_argument(std::string("cannot run sox: ") + std::strerror(failure));

    int status = 0;
    // A status other than zero covers both a failing exit code and death by a signal.
    if (waitpid(process, &status, 0) != process || status != 0)
        throw std::invalid_argument("sox failed: " + split(readFile(log), '\n').front());
}

}  // namespace pack
