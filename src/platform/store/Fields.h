#pragma once
// The engine's JSON serializer for records. A record lists its members once:
//
//   struct Round { std::vector<std::string> boss; int level = 0;
//                  template <class V> void fields(V& v) { v("boss", boss); v("level", level); } };
//
// and that one list drives writing (members in declaration order), checking, overwriting (only
// present members are assigned, unknown ones are ignored) and comparison.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zb::fields {

namespace detail {
struct NullVisitor {
    template <class M>
    void operator()(const char*, M&) {}
};
template <class T>
concept HasFields = requires(T& t, NullVisitor& v) { t.fields(v); };
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
concept IsRecord = detail::HasFields<T>;

// ---------------------------------------------------------------- writing

// Saves run on the frame: plain stretches go out in one append, not a character at a time.
inline void writeString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // start of the stretch that needs no escape
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
        }
    }
    out.append(s.data() + plain, s.size() - plain);
    out += '"';
}

template <class F>
void writeFloating(std::string& out, F v) {
    if (!std::isfinite(v)) v = 0;  // JSON has no infinities; never write a text that cannot be read back
    char buf[64];
    // Shortest text that reads back to the same value: 0.1f is written as 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

template <class T>
void write(std::string& out, const T& value);

struct Writer {
    std::string& out;
    bool first = true;
    template <class M>
    void operator()(const char* name, M& member) {
        if (!first) out += ',';
        first = false;
        writeString(out, name);
        out += ':';
        write(out, member);
    }
};

template <class T>
void write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        out.append(buf, res.ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        writeFloating(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writeString(out, value);
    } else if constexpr (detail::IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& e : value) {
            if (!first) out += ',';
            first = false;
            write(out, static_cast<const typename T::value_type&>(e));
        }
        out += ']';
    } else {
        static_assert(IsRecord<T>, "a record member must be a number, bool, string, vector or record");
        out += '{';
        Writer w{out};
        const_cast<T&>(value).fields(w);
        out += '}';
    }
}

// ---------------------------------------------------------------- checking

template <class T>
bool check(const nlohmann::json& j, const T& sample);

struct Checker {
    const nlohmann::json& obj;
    bool ok = true;
    template <class M>
    void operator()(const char* name, M& member) {
        if (!ok) return;
        auto it = obj.find(name);
        if (it != obj.end()) ok = check(*it, member);
    }
};

template <class T>
bool check(const nlohmann::json& j, const T& sample) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            }
            const auto v = j.get<std::int64_t>();
            if (v < 0) return std::is_signed_v<T> && v >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
            return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
        if (j.is_number_float()) {  // 3.0 reads as 3; 3.5 is no integer
            const double d = j.get<double>();
            return std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   d <= static_cast<double>(std::numeric_limits<T>::max());
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        return j.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return false;
        typename T::value_type elem{};
        for (const auto& e : j) {
            if (!check(e, elem)) return false;
        }
        (void)sample;
        return true;
    } else {
        static_assert(IsRecord<T>);
        if (!j.is_object()) return false;
        Checker c{j};
        const_cast<T&>(sample).fields(c);
        return c.ok;
    }
}

// ---------------------------------------------------------------- overwriting (after a check)

template <class T>
void assign(const nlohmann::json& j, T& target);

struct Assigner {
    const nlohmann::json& obj;
    template <class M>
    void operator()(const char* name, M& member) {
        auto it = obj.find(name);
        if (it != obj.end()) assign(*it, member);
    }
};

template <class T>
void assign(const nlohmann::json& j, T& target) {
    if constexpr (std::is_same_v<T, bool>) {
        target = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_float()) {
            target = static_cast<T>(j.get<double>());
        } else if (j.is_number_unsigned()) {
            target = static_cast<T>(j.get<std::uint64_t>());
        } else {
            target = static_cast<T>(j.get<std::int64_t>());
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = j.get_ref<const std::string&>();
    } else if constexpr (detail::IsVector<T>::value) {
        // A present array replaces the member's array whole; new elements start from their defaults.
        T fresh;
        fresh.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type elem{};
            assign(e, elem);
            fresh.push_back(std::move(elem));
        }
        target = std::move(fresh);
    } else {
        // A present nested record is overwritten member by member.
        Assigner a{j};
        target.fields(a);
    }
}

// ---------------------------------------------------------------- whole texts

template <class T>
std::string toText(const T& record) {
    std::string out;
    out.reserve(256);
    write(out, record);
    return out;
}

// Overwrites from a parsed object; false (and nothing assigned) when a present member has the wrong type.
template <class T>
bool overwrite(const nlohmann::json& j, T& record) {
    if (!check(j, record)) return false;
    assign(j, record);
    return true;
}

template <class T>
bool equal(const T& a, const T& b) {
    return toText(a) == toText(b);
}

}  // namespace zb::fields
