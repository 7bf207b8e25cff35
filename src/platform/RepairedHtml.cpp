#include "platform/RepairedHtml.h"

#include <gumbo.h>

#include <cstring>
#include <string>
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

// Walks the tree with a stack of its own: a page may nest elements deeper than the call
// stack would take.
void serialise(std::string& out, const GumboNode* root)
{
    struct Open
    {
        const GumboNode* node;
        unsigned next; // the next child to write
        std::string name; // the end tag to write, empty for none
    };
    std::vector<Open> stack;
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
        std::string name = nameOf(element);
        if (!name.empty())
            appendStartTag(out, name, element);
        if (isVoid(element.tag))
            return;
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
        }
        stack.pop_back();
    }
}

} // namespace

namespace RepairedHtml {

QString FromPage(const QByteArray& utf8)
{
    GumboOptions options = kGumboDefaultOptions;
    // Parse errors are what tag soup is made of; recording them costs time and memory.
    options.max_errors = 0;
    GumboOutput* tree = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    std::string out;
    out.reserve(size_t(utf8.size()) + size_t(utf8.size()) / 4 + 64);
    serialise(out, tree->root);
    gumbo_destroy_output(&options, tree);
    return QString::fromStdString(out);
}

} // namespace RepairedHtml
