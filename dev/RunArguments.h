#pragma once

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

// What the long runs take (the soak, the monkey): how much (operations or seconds) and a seed,
// as `[AMOUNT] [--seed S]`; nullopt for anything else.
struct RunArguments {
    int amount = 0;
    unsigned seed = 1;
};

inline std::optional<RunArguments> ParseRunArguments(int argc, char* argv[], int amount) {
    RunArguments run{amount};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) {
            run.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!argument.empty() && std::isdigit(static_cast<unsigned char>(argument[0]))) {
            run.amount = std::atoi(argument.c_str());
        } else {
            return std::nullopt;
        }
    }
    return run;
}
