/*
 * Splits a form body at '&', cuts each piece at its first '=' and percent-decodes both halves. One
 * bad piece fails the whole form. Splitting comes before decoding, so an escaped '&' or '=' stays
 * inside its name or value. hasExactly then compares names by position, so the order of the fields
 * matters.
 */
#include "FormFields.h"

namespace zs {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool decode(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the input: "%4" fails because 0 + 2 >= 2, while "%41"
            // passes and gives 4 * 16 + 1 = 65, 'A'.
            if (i + 2 >= in.size()) return false;
            const int hi = hexValue(in[i + 1]);
            const int lo = hexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

}  // namespace

std::optional<FormFields> parseForm(std::string_view body) {
    FormFields fields;
    if (body.empty()) return fields;
    std::size_t start = 0;
    // After a trailing '&', start equals the size and one more, empty piece is read; it has no
    // '=', so the form fails. Otherwise the last piece sets start to size + 1 and ends the loop.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string name, value;
        if (!decode(pair.substr(0, eq), name) || !decode(pair.substr(eq + 1), value)) return std::nullopt;
        fields.emplace_back(std::move(name), std::move(value));
        start = end + 1;
    }
    return fields;
}

bool hasExactly(const FormFields& fields, const std::vector<std::string_view>& names) {
    if (fields.size() != names.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fields[i].first != names[i]) return false;
    }
    return true;
}

}  // namespace zs
