#pragma once

#include "tools/pack/Source.h"

namespace pack {

/// Runs the sox program on mono samples, through a scratch folder of its own. Failures throw std::invalid_argument.
class Sox {
public:
    static constexpr int kRate = 32000;

    Sox();
    ~Sox();
    Sox(const Sox&) = delete;
    Sox& operator=(const Sox&) = delete;

    /// The effects start from three channels of silence, one for each partial of a "synth".
    std::vector<float> synthesise(const std::vector<std::string>& effects) const;
    /// In the format of the file's extension.
    void encode(const std::vector<float>& samples, const fs::path& file) const;

private:
    void run(std::vector<std::string> arguments) const;

    fs::path m_scratch;
};

}  // namespace pack
