// The production random source and the two ways the game turns one value into a small number.
#include "core/casuale.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <random>

namespace sorvanta {

Casuale CasualeDaSeme(std::uint64_t seme) {
    auto generatore = std::make_shared<std::mt19937_64>(seme);
    // 53 random bits scaled into [0, 1): never 1, unlike some uniform_real_distribution builds.
    return [generatore] { return static_cast<double>((*generatore)() >> 11) * 0x1.0p-53; };
}

Casuale CasualeDaOrario() {
    using namespace std::chrono;
    const auto adesso = system_clock::now();
    const std::time_t secondi = system_clock::to_time_t(adesso);
    std::tm locale{};
    localtime_r(&secondi, &locale);
    const auto frazione = duration_cast<microseconds>(adesso.time_since_epoch()) % seconds(1);
    // Seconds since midnight with their fraction, in microseconds.
    const std::uint64_t dallaMezzanotte =
        static_cast<std::uint64_t>(locale.tm_hour * 3600 + locale.tm_min * 60 + locale.tm_sec) *
            1000000u +
        static_cast<std::uint64_t>(frazione.count());
    return CasualeDaSeme(dallaMezzanotte);
}

std::int16_t Decimo(const Casuale& casuale) {
    return static_cast<std::int16_t>(std::floor(10.0 * casuale()));
}

std::int16_t DaUnoADieci(const Casuale& casuale) {
    return static_cast<std::int16_t>(Decimo(casuale) + 1);
}

} // namespace sorvanta
