/*
 * Walks the format once, copying plain characters and handling one conversion at a time. Each
 * conversion is rebuilt as a small spec string, checked, matched with the next argument and
 * printed alone through snprintfOne. The C argument type is chosen by the conversion letter here,
 * never by the format's own length modifiers. The first failure ends the walk and drops the text
 * built so far.
 */
#include "framework/utils/Printf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/utils/PlainText.h"

namespace framework {

namespace {

using engine::Value;

constexpr std::string_view FLAGS = "-+ #0";
constexpr std::string_view LENGTHS = "hljztL";

// Formats one conversion spec (already checked) with one scalar argument.
template <class T>
std::string snprintfOne(const std::string& spec, T arg) {
    // Results up to 127 characters fit here; for longer ones snprintf still returns the full
    // length, which sizes the second pass exactly.
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.c_str(), arg);
    if (n < 0) return {};
    // Built from the length, not as a C string, so a zero byte printed by %c is kept.
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
    // One extra byte for the terminator, cut off again after printing.
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), arg);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string argError(std::size_t index, std::string_view what) {
    return "bad argument #" + std::to_string(index) + " to 'format' (" + std::string(what) + ")";
}

std::string numberExpected(std::size_t index, const Value& v) {
    return argError(index, std::string("number expected, got ") + Value::kindName(v.kind()));
}

// C leaves these combinations undefined: '#' on c d i s u, '0' on c s, a
// precision on c.
bool definedCombination(char conv, std::string_view flags, bool hasPrecision) {
    // With these rules "%#x" and "%05d" pass, while "%#d", "%05s" and "%.2c" are refused.
    bool sharp = flags.find('#') != std::string_view::npos;
    bool zero = flags.find('0') != std::string_view::npos;
    if (sharp && std::string_view("cdisu").find(conv) != std::string_view::npos) return false;
    if (zero && (conv == 'c' || conv == 's')) return false;
    return !(hasPrecision && conv == 'c');
}

// An integer conversion accepts an integer value or a real with no fraction.
bool integerOf(const Value& v, std::size_t index, long long& out, std::string& why) {
    if (!v.isNumber()) {
        why = numberExpected(index, v);
        return false;
    }
    if (v.kind() == Value::Kind::Int) {
        out = static_cast<long long>(v.asInt());
        return true;
    }
    if (v.kind() == Value::Kind::UInt) {
        out =
            static_cast<long long>(v.asUInt());  // two's complement, as the 64-bit integer it holds
        return true;
    }
    double d = v.asReal();
    // The upper bound is exclusive because 2^63 is a valid double but one past the largest 64-bit
    // integer, while -2^63 itself fits. Testing the range before the cast matters, since casting
    // an out-of-range double is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9223372036854775808.0 ||
        d >= 9223372036854775808.0) {
        why = argError(index, "number has no integer representation");
        return false;
    }
    out = static_cast<long long>(d);
    return true;
}

}  // namespace

std::optional<std::string> formatPrintf(std::string_view fmt, const std::vector<Value>& args,
                                        std::string* why) {
    std::string out;
    std::string error;
    std::size_t next = 0;  // index of the next argument
    std::size_t i = 0;
    // Every failure returns through here, so the message is stored only when the caller passed a
    // place for it.
    auto fail = [&](std::string message) -> std::optional<std::string> {
        if (why) *why = std::move(message);
        return std::nullopt;
    };

    while (i < fmt.size()) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        std::size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::string spec = "%";
        while (i < fmt.size() && FLAGS.find(fmt[i]) != std::string_view::npos) spec += fmt[i++];
        // Taken before the width is read, so the 0 in "%10d" is not mistaken for the zero flag.
        std::string flags = spec.substr(1);
        bool hasPrecision = false;
        int digits = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') spec += fmt[i++], ++digits;
        // Width and precision are counted separately: "%12.34f" passes, "%123d" does not. The
        // error waits until the conversion letter is read so that the message can quote the whole
        // spec.
        bool tooLong = digits > 2;
        if (i < fmt.size() && fmt[i] == '.') {
            spec += fmt[i++];
            hasPrecision = true;
            digits = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') spec += fmt[i++], ++digits;
            tooLong = tooLong || digits > 2;
        }
        while (i < fmt.size() && LENGTHS.find(fmt[i]) != std::string_view::npos) ++i;
        // The format ended inside a spec, as in "abc%5"; without this test the next read would run
        // past its end.
        if (i >= fmt.size()) {
            return fail("invalid conversion '" + std::string(fmt.substr(start)) + "' to 'format'");
        }
        char conv = fmt[i++];
        std::string_view whole = fmt.substr(start, i - start);
        if (tooLong)
            return fail("invalid conversion '" + std::string(whole) +
                        "' to 'format' (width or precision too long)");

        // Messages count arguments from 1. The conversion is checked before the argument, so a bad
        // letter is reported even when no value is left.
        std::size_t argNumber = next + 1;
        if (std::string_view("diouxXceEfFgGaAs").find(conv) == std::string_view::npos ||
            !definedCombination(conv, flags, hasPrecision)) {
            return fail("invalid conversion '" + std::string(whole) + "' to 'format'");
        }
        if (next >= args.size()) return fail(argError(argNumber, "no value"));
        const Value& arg = args[next++];

        switch (conv) {
            case 'd':
            case 'i': {
                long long n = 0;
                if (!integerOf(arg, argNumber, n, error)) return fail(error);
                // The length modifiers were skipped, so "%ld" and "%d" both become "%lld",
                // matching the long long passed.
                out += snprintfOne(spec + "lld", n);
                break;
            }
            case 'o':
            case 'u':
            case 'x':
            case 'X': {
                long long n = 0;
                if (!integerOf(arg, argNumber, n, error)) return fail(error);
                // Negative values print as their two's complement bits: -1 with %x gives
                // ffffffffffffffff.
                out += snprintfOne(spec + "ll" + conv, static_cast<unsigned long long>(n));
                break;
            }
            case 'c': {
                long long n = 0;
                if (!integerOf(arg, argNumber, n, error)) return fail(error);
                // Only the low byte counts: 321 prints as 65, "A".
                out += snprintfOne(spec + 'c', static_cast<int>(static_cast<unsigned char>(n)));
                break;
            }
            case 's': {
                std::string text = plainText(arg);
                // Without width or precision the text goes in whole, bytes 0 included.
                if (spec == "%") {
                    out += text;
                } else {
                    // Here the text passes as a C string and ends at its first zero byte.
                    out += snprintfOne(spec + 's', text.c_str());
                }
                break;
            }
            default: {  // e E f F g G a A
                if (!arg.isNumber()) {
                    return fail(numberExpected(argNumber, arg));
                }
                out += snprintfOne(spec + conv, arg.asReal());
                break;
            }
        }
    }
    return out;
}

}  // namespace framework
