// The process's resident memory, as the soak reports it at its start and end.
#pragma once

// Resident memory in KiB, or -1 when this system does not say.
long residentKiB();
