#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kits {

using TextMap = std::map<std::string, std::string>;

// The latest calls that a kit received, each as "name(first, second)". Safe on any thread.
class Recorder {
public:
    void record(const std::string& name, const std::vector<std::string>& arguments = {});

    // Hands over what has been recorded and starts afresh.
    std::vector<std::string> take();

    // "{key=value; key=value}"
    static std::string describe(const TextMap& map);

private:
    std::mutex m_mutex;
    std::deque<std::string> m_calls;
};

}  // namespace kits
