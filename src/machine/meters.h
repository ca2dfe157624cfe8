// The meters' two number forms: a plain count of credits, and dollars as
// "$ " and the amount / 100 in its shortest decimal form.
#pragma once

#include <cstdint>
#include <string>

namespace machine {

// 12345 -> "12345", -7 -> "-7".
std::string plainAmount(std::int64_t credits);

// 12345 -> "$ 123.45", 12350 -> "$ 123.5", 12300 -> "$ 123", 5 -> "$ 0.05",
// 0 -> "$ 0", -150 -> "$ -1.5".
std::string dollars(std::int64_t credits);

} // namespace machine
