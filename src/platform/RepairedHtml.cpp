#include "platform/RepairedHtml.h"

#include <gumbo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool isVoid(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

// Style and script text is not markup: it goes out as read, or the style sheet would change.
bool holdsRawText(GumboTag tag)
{
    return tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_SCRIPT;
}

// A name that any HTML reader reads back as one name. The tokeniser lets odd characters
// into names ("<BORDER=0>" makes an element named "border=0"); such an element is left out
// (its content stays) and such an attribute is dropped: neither shows in a browser.
bool isPlainName(const char* name, size_t length)
{
    if (length == 0)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == ':' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

void appendEscaped(std::string& out, const char* text, bool inAttribute)
{
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            if (inAttribute)
                out += "&quot;";
            else
                out += '"';
            break;
        case '\xC2':
            // U+00A0 spelt out, so that no reader folds it with the spaces around it.
            if (p[1] == '\xA0') {
                out += "&nbsp;";
                ++p;
            } else {
                out += *p;
            }
            break;
        default:
            out += *p;
        }
    }
}

const GumboAttribute* attribute(const GumboElement& element, const char* name)
{
    return gumbo_get_attribute(&element.attributes, name);
}

bool isRadio(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_INPUT)
        return false;
    const GumboAttribute* type = attribute(element, "type");
    return type && strcasecmp(type->value, "radio") == 0;
}

// The element's name as it goes out, or empty when the element itself is left out.
std::string nameOf(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    if (!isPlainName(original.data, original.length))
        return std::string();
    std::string name(original.data, original.length);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return name;
}

void appendStartTag(std::string& out, const std::string& name, const GumboElement& element)
{
    out += '<';
    out += name;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* a = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        if (!isPlainName(a->name, std::strlen(a->name)))
            continue;
        out += ' ';
        out += a->name;
        out += "=\"";
        appendEscaped(out, a->value, true);
        out += '"';
    }
    out += '>';
}

// Every block the parse asks for, on one list, all given back at once: no walk of the tree,
// however deep, is needed to free it (the parser's own freeing recurses once per level).
class Arena
{
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena()
    {
        for (Block* b = m_head.next; b != &m_head;) {
            Block* next = b->next;
            std::free(b);
            b = next;
        }
    }

    void use(GumboOptions& options)
    {
        options.allocator = &allocate;
        options.deallocator = &deallocate;
        options.userdata = this;
    }

private:
    struct alignas(std::max_align_t) Block
    {
        Block* prev;
        Block* next;
    };

    static void* allocate(void* arena, size_t size)
    {
        auto* b = static_cast<Block*>(std::malloc(sizeof(Block) + size));
        if (!b)
            std::abort(); // as the parser's default allocation would end, a little later
        Block& head = static_cast<Arena*>(arena)->m_head;
        b->prev = head.prev;
        b->next = &head;
        head.prev->next = b;
        head.prev = b;
        return b + 1;
    }

    // What the parse gives back as it goes (its growing buffers) is freed at once.
    static void deallocate(void*, void* memory)
    {
        if (!memory)
            return;
        Block* b = static_cast<Block*>(memory) - 1;
        b->prev->next = b->next;
        b->next->prev = b->prev;
        std::free(b);
    }

    Block m_head { &m_head, &m_head };
};

// Walks the tree with a stack of its own: a page may nest elements deeper than the call
// stack would take. An element deeper than RepairedHtml::MaxDepth is left out, its content
// kept in place; a style or script down there goes with its content, which is not text.
void serialise(std::string& out, const GumboNode* root)
{
    struct Open
    {
        const GumboNode* node;
        unsigned next; // the next child to write
        std::string name; // the end tag to write, empty for none
    };
    std::vector<Open> stack;
    int depth = 0; // the elements written and not yet closed
    const auto enter = [&](const GumboNode* node) {
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA: {
            const GumboNode* parent = node->parent;
            if (parent && parent->type == GUMBO_NODE_ELEMENT && holdsRawText(parent->v.element.tag))
                out += node->v.text.text;
            else
                appendEscaped(out, node->v.text.text, false);
            return;
        }
        case GUMBO_NODE_COMMENT:
            return;
        case GUMBO_NODE_DOCUMENT:
            stack.push_back({ node, 0, std::string() });
            return;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
        }
        const GumboElement& element = node->v.element;
        if (isRadio(element)) {
            out += attribute(element, "checked") ? "\u25C9" : "\u25CB";
            return;
        }
        const bool tooDeep = depth >= RepairedHtml::MaxDepth && !isVoid(element.tag);
        if (tooDeep && holdsRawText(element.tag))
            return;
        std::string name = tooDeep ? std::string() : nameOf(element);
        if (!name.empty())
            appendStartTag(out, name, element);
        if (isVoid(element.tag))
            return;
        if (!name.empty())
            ++depth;
        stack.push_back({ node, 0, std::move(name) });
    };

    enter(root);
    while (!stack.empty()) {
        Open& top = stack.back();
        const GumboVector& children
            = top.node->type == GUMBO_NODE_DOCUMENT ? top.node->v.document.children : top.node->v.element.children;
        if (top.next < children.length) {
            enter(static_cast<const GumboNode*>(children.data[top.next++]));
            continue;
        }
        if (!top.name.empty()) {
            out += "</";
            out += top.name;
            out += '>';
            --depth;
        }
        stack.pop_back();
    }
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameLetters(const char* a, size_t n, const char* lowerCase)
{
    if (std::strlen(lowerCase) != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (lower(a[i]) != lowerCase[i])
            return false;
    return true;
}

// The page read as the HTML tokeniser reads it, token by token, closely enough to weigh
// its markup and to take its text out: text, start and end tags, and the rest (comments,
// doctypes) skipped. What a raw-text element (a script, a style, a title, ...) holds comes
// out as one text token.
class Tokens
{
public:
    enum Kind { Text, StartTag, EndTag, End };

    struct Token
    {
        Kind kind = End;
        const char* begin = nullptr; // Text: the text; tags: the name
        size_t length = 0;
        GumboTag tag = GUMBO_TAG_UNKNOWN;
        const char* attributes = nullptr; // what follows the name, up to the closing ">"
        size_t attributesLength = 0;
        size_t attributeCount = 0;
        GumboTag rawIn = GUMBO_TAG_UNKNOWN; // Text: the raw-text element it is in, if any

        // The same name for the same element, whatever its case.
        uint64_t key() const
        {
            if (tag != GUMBO_TAG_UNKNOWN)
                return tag;
            uint64_t hash = 14695981039346656037ull;
            for (size_t i = 0; i < length; ++i)
                hash = (hash ^ uint8_t(lower(begin[i]))) * 1099511628211ull;
            return hash | (1ull << 63);
        }
    };

    explicit Tokens(const QByteArray& page)
        : m_s(page.constData())
        , m_n(size_t(page.size()))
    { }

    Token next()
    {
        Token t;
        if (m_rawEnd) {
            t.kind = Text;
            t.begin = m_s + m_i;
            t.length = m_rawEnd - m_i;
            t.rawIn = m_rawTag;
            m_i = m_rawEnd;
            m_rawEnd = 0;
            if (t.length > 0)
                return t;
        }
        while (m_i < m_n) {
            const char* lt = static_cast<const char*>(std::memchr(m_s + m_i, '<', m_n - m_i));
            size_t at = lt ? size_t(lt - m_s) : m_n;
            // A "<" that opens no markup is text.
            while (at < m_n && !opensMarkup(at)) {
                lt = static_cast<const char*>(std::memchr(m_s + at + 1, '<', m_n - at - 1));
                at = lt ? size_t(lt - m_s) : m_n;
            }
            if (at > m_i) {
                t.kind = Text;
                t.begin = m_s + m_i;
                t.length = at - m_i;
                m_i = at;
                return t;
            }
            if (readMarkup(t))
                return t;
        }
        t.kind = End;
        return t;
    }

private:
    bool opensMarkup(size_t at) const
    {
        if (at + 1 >= m_n)
            return false;
        const char c = m_s[at + 1];
        return isLetter(c) || c == '!' || c == '?' || (c == '/' && at + 2 < m_n);
    }

    size_t after(size_t from, char c) const
    {
        const void* found = std::memchr(m_s + from, c, m_n - std::min(from, m_n));
        return found ? size_t(static_cast<const char*>(found) - m_s) + 1 : m_n;
    }

    // At m_s[m_i] == '<' that opens markup: reads it. Returns false for markup that is no
    // tag; markup cut off by the end of the page is lost, as in a browser.
    bool readMarkup(Token& t)
    {
        const size_t i = m_i;
        const char c = m_s[i + 1];
        if (c == '!' && i + 3 < m_n && m_s[i + 2] == '-' && m_s[i + 3] == '-') {
            const void* end = memmem(m_s + i + 4, m_n - i - 4, "-->", 3);
            m_i = end ? size_t(static_cast<const char*>(end) - m_s) + 3 : m_n;
            return false;
        }
        const bool endTag = c == '/';
        const size_t name = i + (endTag ? 2 : 1);
        if (c == '!' || c == '?' || !isLetter(m_s[name])) {
            m_i = after(i + 2, '>'); // a doctype, a stray "</ >": skipped to its ">"
            return false;
        }
        size_t k = name;
        while (k < m_n && !isBlank(m_s[k]) && m_s[k] != '/' && m_s[k] != '>')
            ++k;
        t.kind = endTag ? EndTag : StartTag;
        t.begin = m_s + name;
        t.length = k - name;
        t.tag = gumbo_tagn_enum(t.begin, unsigned(t.length));
        t.attributes = m_s + k;
        // Up to the ">" that is not in a quoted value.
        bool valueNext = false;
        bool inName = false;
        for (; k < m_n; ++k) {
            const char ch = m_s[k];
            if (ch == '>')
                break;
            if (isBlank(ch) || ch == '/') {
                inName = false;
                continue;
            }
            if (valueNext && (ch == '"' || ch == '\'')) {
                const void* close = std::memchr(m_s + k + 1, ch, m_n - k - 1);
                k = close ? size_t(static_cast<const char*>(close) - m_s) : m_n;
                valueNext = false;
                continue;
            }
            if (ch == '=') {
                valueNext = true;
                inName = false;
                continue;
            }
            if (!inName && !valueNext)
                ++t.attributeCount;
            inName = !valueNext;
            valueNext = false;
        }
        t.attributesLength = size_t(m_s + std::min(k, m_n) - t.attributes);
        m_i = std::min(k + 1, m_n);
        if (k >= m_n)
            return false;
        if (t.kind == StartTag && holdsRawTextToken(t.tag)) {
            m_rawEnd = endOfRawText(t);
            m_rawTag = t.tag;
        }
        return true;
    }

    static bool holdsRawTextToken(GumboTag tag)
    {
        switch (tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_TEXTAREA:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_PLAINTEXT:
            return true;
        default:
            return false;
        }
    }

    // Where the text of the raw-text element just started ends: at its own end tag, or at
    // the end of the page (always, for plaintext).
    size_t endOfRawText(const Token& start) const
    {
        if (start.tag == GUMBO_TAG_PLAINTEXT)
            return m_n;
        for (size_t i = m_i; i < m_n; ++i) {
            const void* lt = std::memchr(m_s + i, '<', m_n - i);
            if (!lt)
                return m_n;
            i = size_t(static_cast<const char*>(lt) - m_s);
            const size_t end = i + 2 + start.length;
            if (end > m_n || m_s[i + 1] != '/'
                || !sameLetters(m_s + i + 2, start.length, gumbo_normalized_tagname(start.tag)))
                continue;
            if (end == m_n || isBlank(m_s[end]) || m_s[end] == '/' || m_s[end] == '>')
                return i;
        }
        return m_n;
    }

    const char* m_s;
    size_t m_n;
    size_t m_i = 0;
    size_t m_rawEnd = 0; // when not 0: the text of a raw-text element runs up to there
    GumboTag m_rawTag = GUMBO_TAG_UNKNOWN;
};

bool isFormatting(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
        return true;
    default:
        return false;
    }
}

// Elements that an end tag of another name does not close past; taken wide (every known
// element but the formatting ones and a few inline ones), which only keeps more open.
bool standsFirm(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_UNKNOWN:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_LABEL:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_VAR:
        return false;
    default:
        return !isFormatting(tag);
    }
}

// A weight of the work a page's markup makes for the tree building and the layout, beyond
// what its length alone makes. The tree builder keeps a stack of open elements and a list
// of the formatting elements open; it searches both for most tags, and opens again every
// formatting element that a misnesting closed. The layout matches its style sheet against
// every ancestor of each element. So each tag weighs as much as the elements open around
// it, and each formatting element opened again weighs as a tag. The stack here is never
// shallower than the tree builder's: an end tag closes an element only where the tree
// builder surely would, anything else stays open.
class MarkupWeight
{
public:
    explicit MarkupWeight(double budget)
        : m_budget(budget)
        , m_topOfTag(GUMBO_TAG_LAST + 1, -1)
        , m_formattingOfTag(GUMBO_TAG_LAST + 1, 0)
    { }

    bool within(const QByteArray& page)
    {
        Tokens tokens(page);
        for (Tokens::Token t = tokens.next(); t.kind != Tokens::End; t = tokens.next()) {
            switch (t.kind) {
            case Tokens::Text:
                reopen();
                m_weight += double(m_stack.size());
                break;
            case Tokens::StartTag:
                startTag(t);
                break;
            case Tokens::EndTag:
                endTag(t);
                break;
            case Tokens::End:
                break;
            }
            if (m_weight > m_budget)
                return false;
        }
        return true;
    }

private:
    struct Open
    {
        uint64_t key;
        bool firm;
        int sameBelow; // the next open element of the same name, further out, or -1
    };

    void startTag(const Tokens::Token& t)
    {
        // Each attribute is checked against those before it.
        m_weight += double(t.attributeCount) * double(t.attributeCount) / 2;
        if (t.tag == GUMBO_TAG_HTML || t.tag == GUMBO_TAG_HEAD || t.tag == GUMBO_TAG_BODY)
            return;
        reopen();
        m_weight += double(m_stack.size() + m_formatting);
        if (isFormatting(t.tag)) {
            ++m_formatting;
            ++m_formattingOfTag[t.tag];
        }
        if (!isVoid(t.tag))
            push(t.key(), standsFirm(t.tag));
    }

    void endTag(const Tokens::Token& t)
    {
        m_weight += double(m_stack.size() + m_formatting);
        const uint64_t key = t.key();
        if (isFormatting(t.tag)) {
            if (m_formattingOfTag[t.tag] == 0)
                return;
            --m_formattingOfTag[t.tag];
            --m_formatting;
            const int at = innermost(key);
            if (at < 0)
                forgetReopened(t.tag);
            // With a firm element inside, the tree builder rearranges the elements around
            // and the stack keeps them here.
            else if (m_firm.empty() || m_firm.back() < at)
                closeTo(at);
            return;
        }
        const int at = innermost(key);
        if (at >= 0 && (m_firm.empty() || m_firm.back() <= at))
            closeTo(at);
    }

    // Closes the element at `at` and all inside it.
    void closeTo(int at)
    {
        while (int(m_stack.size()) > at) {
            const Open open = m_stack.back();
            pop();
            // Still open to the tree builder: it opens them again before the next text.
            if (open.key <= GUMBO_TAG_LAST && isFormatting(GumboTag(open.key)) && m_formattingOfTag[open.key] > 0)
                m_reopened.push_back(GumboTag(open.key));
            m_weight += 1;
        }
    }

    void reopen()
    {
        for (GumboTag tag : m_reopened) {
            m_weight += double(m_stack.size() + m_formatting);
            push(tag, false);
        }
        m_reopened.clear();
    }

    void forgetReopened(GumboTag tag)
    {
        const auto it = std::find(m_reopened.rbegin(), m_reopened.rend(), tag);
        if (it != m_reopened.rend())
            m_reopened.erase(std::next(it).base());
    }

    // The innermost open element of that name, or -1.
    int& innermost(uint64_t key)
    {
        if (key <= GUMBO_TAG_LAST)
            return m_topOfTag[key];
        return m_topOfOther.try_emplace(key, -1).first->second;
    }

    void push(uint64_t key, bool firm)
    {
        int& slot = innermost(key);
        m_stack.push_back({ key, firm, slot });
        slot = int(m_stack.size()) - 1;
        if (firm)
            m_firm.push_back(slot);
    }

    void pop()
    {
        const Open open = m_stack.back();
        m_stack.pop_back();
        innermost(open.key) = open.sameBelow;
        if (open.firm)
            m_firm.pop_back();
    }

    double m_budget;
    double m_weight = 0;
    std::vector<Open> m_stack;
    std::vector<int> m_firm; // where the firm elements stand in the stack
    std::vector<int> m_topOfTag; // by tag: the innermost open element of that tag, or -1
    std::unordered_map<uint64_t, int> m_topOfOther; // the same for names the parser does not know
    std::vector<int> m_formattingOfTag; // the formatting elements open, by tag
    size_t m_formatting = 0; // all of them
    std::vector<GumboTag> m_reopened; // closed by a misnesting, to be opened again
};

// The weight above which a page is not read whole. Measured on pages made to be slow in each
// way (nested formatting, spans or blocks, stray end tags deep down, thousands of tags 500
// deep, formatting opened again, attributes by the thousand), a unit costs the parse and
// the layout together at most about 11 ns beyond the page's length: a light page takes
// them at most about a fifth of a second more than its length does. A card page with
// markup in every field stays far below.
constexpr double WeightBudget = 2e7;

// The attributes of a tag, one by one: f(name, value), the value empty for a bare name.
template <typename F> void forEachAttribute(const char* a, size_t n, F f)
{
    size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < n && isBlank(a[i]))
            ++i;
    };
    while (i < n) {
        while (i < n && (isBlank(a[i]) || a[i] == '/'))
            ++i;
        const size_t name = i;
        while (i < n && !isBlank(a[i]) && a[i] != '/' && (a[i] != '=' || i == name))
            ++i;
        const size_t nameLength = i - name;
        size_t value = i;
        size_t valueLength = 0;
        skipBlanks();
        if (i < n && a[i] == '=') {
            ++i;
            skipBlanks();
            if (i < n && (a[i] == '"' || a[i] == '\'')) {
                const char quote = a[i++];
                value = i;
                while (i < n && a[i] != quote)
                    ++i;
                valueLength = i - value;
                ++i;
            } else {
                value = i;
                while (i < n && !isBlank(a[i]))
                    ++i;
                valueLength = i - value;
            }
        }
        if (nameLength > 0)
            f(a + name, nameLength, a + value, valueLength);
    }
}

bool breaksParagraph(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_P:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_UL:
        return true;
    default:
        return false;
    }
}

// Text that is no markup, escaped for the reader; references kept as written unless raw,
// where each "&" stands for itself.
void appendText(std::string& out, const char* text, size_t length, bool raw)
{
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&' && raw)
            out += "&amp;";
        else
            out += c;
    }
}

} // namespace

namespace RepairedHtml {

bool IsLight(const QByteArray& utf8)
{
    return MarkupWeight(WeightBudget).within(utf8);
}

QString FromPage(const QByteArray& utf8)
{
    // The whole tree lives in the arena and goes with it.
    Arena arena;
    GumboOptions options = kGumboDefaultOptions;
    arena.use(options);
    // Parse errors are what tag soup is made of; recording them costs time and memory.
    options.max_errors = 0;
    GumboOutput* tree = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    std::string out;
    out.reserve(size_t(utf8.size()) + size_t(utf8.size()) / 4 + 64);
    serialise(out, tree->root);
    return QString::fromStdString(out);
}

QByteArray FlatPage(const QByteArray& utf8)
{
    std::string out;
    out.reserve(size_t(utf8.size()) + 64);
    Tokens tokens(utf8);
    bool begun = false; // something shown yet
    bool newParagraph = false; // a block ended or began since
    const auto show = [&] {
        if (newParagraph && begun)
            out += "<p>";
        newParagraph = false;
        begun = true;
    };
    for (Tokens::Token t = tokens.next(); t.kind != Tokens::End; t = tokens.next()) {
        if (t.kind == Tokens::Text) {
            if (t.rawIn == GUMBO_TAG_SCRIPT || t.rawIn == GUMBO_TAG_STYLE || t.rawIn == GUMBO_TAG_TITLE)
                continue;
            show();
            // Raw text holds no references.
            appendText(out, t.begin, t.length, t.rawIn != GUMBO_TAG_UNKNOWN);
            continue;
        }
        if (t.tag == GUMBO_TAG_BR) {
            show();
            out += "<br>";
        } else if (breaksParagraph(t.tag)) {
            newParagraph = true;
        } else if (t.tag == GUMBO_TAG_TD || t.tag == GUMBO_TAG_TH) {
            out += ' ';
        } else if (t.kind == Tokens::StartTag && t.tag == GUMBO_TAG_INPUT) {
            bool radio = false;
            bool checked = false;
            forEachAttribute(t.attributes, t.attributesLength,
                [&](const char* name, size_t nameLength, const char* value, size_t valueLength) {
                    radio
                        = radio || (sameLetters(name, nameLength, "type") && sameLetters(value, valueLength, "radio"));
                    checked = checked || sameLetters(name, nameLength, "checked");
                });
            if (radio) {
                show();
                out += checked ? "\u25C9" : "\u25CB";
            }
        }
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace RepairedHtml
