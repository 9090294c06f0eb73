// What the emulated PC does not serve. A service asked for a function it does
// not have answers as the real one answers an unknown function, and tells it
// here: the first call of each such function prints one line on standard
// error (a program that relies on it behaves otherwise on DOS), and with
// GFX13_STRICT=1 the program stops there with status 3.
#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace emu {

class Unserved {
public:
    void reset();
    // `function_register` names what selects the function: "AH" or "AX".
    void report(uint8_t interrupt, const char* function_register, uint16_t function);
    // The functions told since the last reset, as their lines name them.
    const std::set<std::string>& told() const { return told_; }

private:
    std::set<std::string> told_;
    bool strict_ = false;
};

// A service that tells what it does not serve; the machine points it at its
// Unserved when the service is plugged in.
class TellsUnserved {
public:
    void tell_unserved_to(Unserved& u) { unserved_ = &u; }

protected:
    void not_served(uint8_t interrupt, const char* function_register, uint16_t function) const {
        if (unserved_) unserved_->report(interrupt, function_register, function);
    }

private:
    Unserved* unserved_ = nullptr;
};

}  // namespace emu
