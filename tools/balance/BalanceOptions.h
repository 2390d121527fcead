#pragma once
#include <set>
#include <string>
#include <vector>

// The option words the balance commands share.
namespace balance {

// A whole number above 0 of at most nine digits; false otherwise.
bool parseCount(const std::string& text, unsigned long& value);
std::vector<std::string> splitCommas(const std::string& text);
// Gate ids and ranges, "19201-19218,19236", added to `gates`; the refusal in words, or "".
std::string parseGateList(const std::string& text, std::set<unsigned>& gates);

}   // namespace balance
