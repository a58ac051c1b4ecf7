// The wait for one keystroke that ends the dialogue: the one piece of the
// program that each platform provides in a file of its own.

#ifndef PRINCIPAL_TECLA_HPP_
#define PRINCIPAL_TECLA_HPP_

// Waits for one key pressed at the console: read straight from the console,
// never from standard input, not echoed and without waiting for Enter; the
// key's value is ignored. Returns at once when there is no console to read.
void espera_tecla() noexcept;

#endif  // PRINCIPAL_TECLA_HPP_
