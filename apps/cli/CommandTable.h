#pragma once
// The table of commands and the grammar of one parse built from it, for the parse and for the
// completion scripts.

#include "CommandKit.h"

namespace corvid::cli {

const std::vector<Command>& Table();

struct Parser {
    Grammar g;
    std::map<std::string, std::shared_ptr<Bound>> bound;
    std::map<std::string, std::function<void()>> checks;
    std::string problem;
    CLI::Option* emulator = nullptr;

    explicit Parser(Options& options);
};

} // namespace corvid::cli
