// Not a test: the helper of the kill test of the settings file. Saves the two sets of options in
// turn, the second first, again and again until it is killed; says "pronto" once the first save
// is done, so that every kill falls among saves.
#include "tests/common/SalvataggiAlterni.h"

#include <unistd.h>

int main()
{
    const SalvataggioAlterno alterni[] = {Salvataggio(false), Salvataggio(true)};
    for (unsigned long giro = 0;; ++giro) {
        const SalvataggioAlterno& s = alterni[giro % 2];
        Impostazioni::Scrivi(s.opzioni, s.utente);
        if (giro == 0 && ::write(STDOUT_FILENO, "pronto\n", 7) != 7)
            return 1;
    }
}
