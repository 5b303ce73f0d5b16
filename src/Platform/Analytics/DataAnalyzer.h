#pragma once

#include <string>

// An older analytics entry, which reports nothing.
class DataAnalyzer {
public:
    static DataAnalyzer* singleton() {
        static DataAnalyzer analyzer;
        return &analyzer;
    }
    static void cleanupSingleton() {}

    void init() {}
    void send(int /*eventId*/, const std::string& /*text*/) {}
};
