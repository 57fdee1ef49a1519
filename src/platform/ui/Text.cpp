/*
 * Turns marked-up text into runs of one colour. The tokenizer cuts the string into literals and
 * colour tags, then parseMarkup pairs the tags and walks the tokens with a stack of colours. The
 * widget keeps the last result together with the text, colour and rich text flag it was made from,
 * and parses again only when one of them differs. The plain text is joined from the same runs, so
 * both agree on what counts as markup.
 */
#include "platform/ui/Text.h"

#include <optional>

namespace zb {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The view points into the tokenized string, so that string must outlive the tokens.
struct Token {
    enum class Kind { Literal, Open, Close } kind;
    std::string_view text;  // the literal, or the tag as written
    Color color;
    bool matched = false;
};

// Splits the text into literals and colour tags; anything that is not a well-formed tag is literal.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0, i = 0;
    // Emits the text gathered since the last tag. It must run before a tag is pushed, and
    // literalStart must then move past that tag, or the tag would show up again as text.
    auto flush = [&](std::size_t end) {
        if (end > literalStart)
            tokens.push_back({Token::Kind::Literal, s.substr(literalStart, end - literalStart), {}});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = s.substr(i);
        if (rest.substr(0, kClose.size()) == kClose) {
            flush(i);
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size()), {}});
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.substr(0, kOpen.size()) == kOpen) {
            // Stopping at '<' as well as '>' keeps a broken tag from swallowing a good one: in
            // "<color=red <color=blue>x" the first tag stays text and the second still works.
            const std::size_t end = rest.find_first_of("<>", kOpen.size());
            if (end != std::string_view::npos && rest[end] == '>') {
                std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front()) {
                    value = value.substr(1, value.size() - 2);
                }
                // A colour that does not parse falls through, and the '<' is skipped like any
                // other character.
                if (auto c = Color::parse(value)) {
                    flush(i);
                    tokens.push_back({Token::Kind::Open, rest.substr(0, end + 1), *c});
                    i += end + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        ++i;  // a '<' that starts no tag is text
    }
    flush(s.size());
    return tokens;
}

}  // namespace

void Text::setText(std::string value) {
    text_ = std::move(value);
}

std::vector<TextRun> Text::parseMarkup(std::string_view text, Color base) {
    auto tokens = tokenize(text);
    // Pair closing tags with the latest open one; whatever stays unpaired is shown as written.
    std::vector<std::size_t> openTags;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            openTags.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !openTags.empty()) {
            // In "<color=red>a<color=blue>b</color>" the closing tag takes blue, so red stays
            // unmatched and its tag is shown in the base colour.
            tokens[i].matched = tokens[openTags.back()].matched = true;
            openTags.pop_back();
        }
    }
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Neighbouring pieces of one colour are joined, so an unmatched tag and the text around it
        // make a single run.
        if (!runs.empty() && runs.back().color == colors.back()) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), colors.back()});
        }
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Literal || !t.matched) {
            append(t.text);
        } else if (t.kind == Token::Kind::Open) {
            // The alpha is scaled by the base, not by the enclosing tag, so nesting does not fade
            // a text further: an opaque tag in a base of alpha 0.5 gets 0.5 at any depth.
            colors.push_back(t.color.withAlpha(t.color.a * base.a));
        } else {
            // Matched tags come in nested pairs, so this removes the colour its own opening tag
            // pushed and the base at the bottom stays.
            colors.pop_back();
        }
    }
    return runs;
}

const std::vector<TextRun>& Text::runs() const {
    // The flag is a public field that can change without a call, so the inputs are compared here
    // instead of being marked dirty by setters. The returned reference shows new contents after a
    // later call that rebuilds the runs.
    if (runsValid_ && runsFor_ == text_ && runsColor_ == color && runsRich_ == richText) return runs_;
    if (!richText) {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, color});
    } else {
        runs_ = parseMarkup(text_, color);
    }
    runsFor_ = text_;
    runsColor_ = color;
    runsRich_ = richText;
    runsValid_ = true;
    return runs_;
}

std::string Text::plainText() const {
    std::string out;
    for (const auto& r : runs()) out += r.text;
    return out;
}

}  // namespace zb
