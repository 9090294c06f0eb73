/* A client's header as the contract check reads it: three calls it must name,
 * three it must let pass. */
#ifndef CALLS_H
#define CALLS_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* described_alone: a comment just above. */
void described_alone(void);

/* group_first and group_named share this comment, which names both. */
void group_first(void);
#if defined(SOME_TARGET)
void group_named(uint8_t value,
                 uint8_t more);
#endif
void group_unnamed(void);

void without_comment(void);

__attribute__((weak)) void weak_without_comment(void);

#ifdef __cplusplus
}
#endif
#endif
