#include "emu/dos/dpmi.h"

#include "pc/constants.h"

namespace emu {

namespace {

constexpr uint32_t kByteGranularLimit = 0xFFFFF;  // above it a descriptor counts 4 KB pages
constexpr uint32_t kPageBits = 0xFFF;

uint32_t cx_dx(const Registers& r) { return uint32_t(r.cx()) << 16 | r.dx(); }

// A segment of `limit` from `base` that runs past 4 GB.
bool past_4gb(uint32_t base, uint32_t limit) { return uint64_t(base) + limit > 0xFFFFFFFFull; }

}  // namespace

void Dpmi::fail(Registers& r, uint16_t code) {
    r.set_ax(code);
    r.set_carry(true);
}

void Dpmi::succeed(Registers& r) { r.set_carry(false); }

void Dpmi::int_31(Registers& r) {
    switch (r.ax()) {
    case DPMI_ALLOCATE_DESCRIPTORS: return allocate(r);
    case DPMI_FREE_DESCRIPTOR: return free(r);
    case DPMI_GET_SEGMENT_BASE: return get_base(r);
    case DPMI_SET_SEGMENT_BASE: return set_base(r);
    case DPMI_SET_SEGMENT_LIMIT: return set_limit(r);
    case DPMI_SET_ACCESS_RIGHTS: return set_access_rights(r);
    case DPMI_SIMULATE_REAL_MODE_INTERRUPT:
        // Issued as a plain interrupt it carries no structure to reflect.
        return fail(r, DPMI_ERROR_INVALID_VALUE);
    default:
        not_served(INT_DPMI, "AX", r.ax());
        return fail(r, DPMI_ERROR_UNSUPPORTED_FUNCTION);
    }
}

void Dpmi::allocate(Registers& r) {
    if (r.cx() == 0) return fail(r, DPMI_ERROR_INVALID_VALUE);
    const auto selector = descriptors_.allocate(r.cx());
    if (!selector) return fail(r, DPMI_ERROR_DESCRIPTOR_UNAVAILABLE);
    r.set_ax(*selector);
    succeed(r);
}

void Dpmi::free(Registers& r) {
    const uint16_t selector = r.bx();
    if (!descriptors_.free(selector)) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
    if (freed_) freed_(selector);
    succeed(r);
}

void Dpmi::get_base(Registers& r) {
    uint32_t base;
    if (r.bx() == kProgramCode || r.bx() == kProgramData) {
        base = kProgramBase;
    } else {
        const Descriptor* d = descriptors_.find(r.bx());
        if (!d) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
        base = d->base;
    }
    r.set_cx(uint16_t(base >> 16));
    r.set_dx(uint16_t(base));
    succeed(r);
}

void Dpmi::set_base(Registers& r) {
    const Descriptor* d = descriptors_.find(r.bx());
    if (!d) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
    if (past_4gb(cx_dx(r), d->limit)) return fail(r, DPMI_ERROR_INVALID_LINEAR_ADDRESS);
    descriptors_.set_base(r.bx(), cx_dx(r));
    succeed(r);
}

void Dpmi::set_limit(Registers& r) {
    const Descriptor* d = descriptors_.find(r.bx());
    if (!d) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
    const uint32_t limit = cx_dx(r);
    if (limit > kByteGranularLimit && (limit & kPageBits) != kPageBits) return fail(r, DPMI_ERROR_INVALID_VALUE);
    if (past_4gb(d->base, limit)) return fail(r, DPMI_ERROR_INVALID_LINEAR_ADDRESS);
    descriptors_.set_limit(r.bx(), limit);
    succeed(r);
}

// The emulated descriptors are all data and hold no rights: the call is
// checked as the DOS host checks it (a present code or data segment of
// privilege 0 in CL, CH's bit 5 clear) and changes nothing.
void Dpmi::set_access_rights(Registers& r) {
    if (!descriptors_.find(r.bx())) return fail(r, DPMI_ERROR_INVALID_SELECTOR);
    const uint8_t rights = uint8_t(r.cx()), extended = uint8_t(r.cx() >> 8);
    if ((rights & DPMI_RIGHTS_FIXED) != DPMI_RIGHTS_REQUIRED || (extended & DPMI_EXTENDED_RIGHTS_RESERVED) != 0)
        return fail(r, DPMI_ERROR_INVALID_VALUE);
    succeed(r);
}

bool Dpmi::accepts_simulation(const Registers& call, Registers& out) {
    if (call.cx() <= kMostStackWords) return true;
    fail(out, DPMI_ERROR_INVALID_VALUE);
    return false;
}

}  // namespace emu
