#pragma once

// Makes the next diFBOAvail decide again (after the driver changed).
void diFBOAvailForget();
