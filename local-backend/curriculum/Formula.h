#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brenzo::backend {

// Variables are single letters.
using Values = std::map<char, double>;

// Works out a formula of numbers, variables, brackets and, from the tightest binding to the loosest, `* / %`, `+ -`,
// the comparisons `<= >= == != < >` and `&&`. True is 1. Throws on a malformed formula or an unknown variable.
double Evaluate(std::string_view formula, const Values& values);

// With at most three decimals, and no trailing zeros.
std::string FormatNumber(double number);

// Replaces each "{formula}" in a text by its value.
std::string FillIn(std::string text, const Values& values);

}  // namespace brenzo::backend
