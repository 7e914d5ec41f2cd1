#pragma once
// The template language of the art sources: SVG text with tags in double
// braces, expanded before rendering.
//   {{expr}}                   the value of an expression
//   {{#if expr}} … {{#else}} … {{/if}}   a part kept when the expression holds
//   {{#default name=expr}}     sets a parameter the picture did not give
//   {{>part name=expr …}}      the expanded part "<part>", with these parameters
//                              added (each expression written without blanks)
// Expressions take numbers, 'texts', parameters, + - * / %, comparisons,
// && || !, parentheses, min(a, b), max(a, b), and sin(d), cos(d) of an
// angle in degrees. A parameter whose text is a number is a number. Numbers
// come out with at most three decimals. A name that is no parameter is a
// fault, so a misspelt parameter never draws.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace art {

using TemplateParams = std::map<std::string, std::string, std::less<>>;
// The text of a part by its name; null when there is none.
using TemplatePartReader = std::function<std::optional<std::string>(const std::string& name)>;

// Null with `why` naming the first fault: an unknown parameter or part, a
// bad expression, a block left open, parts nested too deep.
std::optional<std::string> expandTemplate(std::string_view text, const TemplateParams& params,
                                          const TemplatePartReader& parts, std::string* why);

}  // namespace art
