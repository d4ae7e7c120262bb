// Export control for the display library: only what carries DISP_API is visible to the host.
#pragma once

#define DISP_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define DISP_EXTERN_C extern "C"
#else
#define DISP_EXTERN_C
#endif
