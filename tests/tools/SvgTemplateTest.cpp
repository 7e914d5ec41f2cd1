// The template language of the art sources: what a tag expands to, and the
// faults that must stop a build rather than draw something else.
#include "SvgTemplate.h"

#include <gtest/gtest.h>

namespace {

// "loop" includes itself to reach the nesting limit, and any name but these two gives null, which
// is how a reader reports an unknown part.
art::TemplatePartReader parts() {
    return [](const std::string& name) -> std::optional<std::string> {
        if (name == "dot") return std::string("<c r='{{r}}' x='{{x}}'/>");
        if (name == "loop") return std::string("{{>loop}}");
        return std::nullopt;
    };
}

TEST(SvgTemplateTest, ExpandsValuesBlocksDefaultsAndParts) {
    const art::TemplateParams params{{"w", "120"}, {"kind", "farm"}, {"level", "3"}, {"tone", "#aabbcc"}};
    struct Case {
        const char* text;
        const char* expanded;
    };
    // Numbers come out with at most three decimals here: 120 / 7 gives 17.143. The 'mine' case
    // shows that a branch not taken is not evaluated, so its unknown parameter does no harm. A
    // default yields to a given value: level stays 3, not 9, and roof becomes 3 + 1 = 4.
    const Case cases[] = {
        {"{{w / 2 - 4}} {{w * 0.125}} {{(w + 30) % 100}}", "56 15 50"},
        {"{{w / 7}}", "17.143"},
        {"{{min(w, 80)}},{{max(level, 5)}},{{cos(60)}},{{sin(0)}}", "80,5,0.5,0"},
        {"{{tone}}|{{kind}}", "#aabbcc|farm"},
        {"{{#if kind == 'farm'}}A{{#else}}B{{/if}}{{#if level >= 5}}C{{#else}}D{{/if}}", "AD"},
        {"{{#if level > 1 && !(kind != 'farm')}}{{#if level < 3}}x{{#else}}y{{/if}}{{/if}}", "y"},
        {"{{#if kind == 'mine'}}{{unknown}}{{/if}}ok", "ok"},
        {"{{#default level=9}}{{#default roof=level + 1}}{{level}} {{roof}}", "3 4"},
        {"{{>dot r=w/10 x='a'}}{{>dot r=2 x=kind}}", "<c r='12' x='a'/><c r='2' x='farm'/>"},
    };
    for (const Case& c : cases) {
        std::string why;
        auto out = art::expandTemplate(c.text, params, parts(), &why);
        // Stops the test before the empty result would be read below.
        ASSERT_TRUE(out) << c.text << ": " << why;
        EXPECT_EQ(*out, c.expanded) << c.text;
    }
}

TEST(SvgTemplateTest, RefusesWhatWouldDrawTheWrongPicture) {
    const art::TemplateParams params{{"w", "10"}, {"kind", "farm"}};
    struct Case {
        const char* text;
        const char* reason;
    };
    // The last case passes r but not x, and the message must name the part where the value was
    // missed, not just the parameter.
    const Case cases[] = {
        {"{{tome}}", "unknown parameter \"tome\""},
        {"{{w / 0}}", "division by zero"},
        {"{{kind + 1}}", "needs numbers"},
        {"{{w +}}", "ends early"},
        {"{{#if w > 1}}open", "not closed with {{/if}}"},
        {"{{/if}}", "without {{#if}}"},
        {"{{w", "not closed with }}"},
        {"{{>nowhere}}", "unknown part \"nowhere\""},
        {"{{>loop}}", "nested deeper"},
        {"{{>dot r=w}}", "in part \"dot\": unknown parameter \"x\""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(art::expandTemplate(c.text, params, parts(), &why)) << c.text;
        // Only a fragment is compared, so the wording around it may change; the reason itself may
        // not.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " gave: " << why;
    }
}

}  // namespace
