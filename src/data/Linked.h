#pragma once

// The neighbours a record reaches through: the interface the hub hands it when it makes the
// record. A record made elsewhere (an entry of a list, a test's own record) reaches them through
// the ones the hub put out when it started, so it behaves as the hub's own records do. Both stay
// empty until a hub starts: then there are no neighbours.
template <class Links>
class Linked {
public:
    void link(const Links* links) { links_ = links; }
    const Links* links() const { return links_ ? links_ : Links::installed; }

private:
    const Links* links_ = nullptr;
};
