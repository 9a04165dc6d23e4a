// The machine identifier that every login carries: the SHA-1 of what the system says about this
// computer, computed once per run.
#pragma once

namespace Generale {

// Sets Generale::IDMacchina: 40 upper-case hexadecimal digits, or "Windows" when the system says
// nothing about the computer (the value the server knows for an unknown machine). Never fails.
void CalcolaIDMacchina();

} // namespace Generale
