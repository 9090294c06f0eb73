# The documentation's own checks: every call of a client's header states its
# contract above it, and every link of the README and docs/ leads somewhere.
add_test(NAME docs.public_calls_state_their_contract
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_header_contracts.cmake)
# The check itself, on a header with three calls that it must name (one of a
# group its comment leaves out, one without any comment, one behind an
# attribute) and three it must let pass.
add_test(NAME docs.contract_check_finds_calls_without_their_comment
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/header_contracts_fixture -DHEADERS=calls.h
          -P ${CMAKE_CURRENT_LIST_DIR}/check_header_contracts.cmake)
set_tests_properties(docs.contract_check_finds_calls_without_their_comment PROPERTIES
  PASS_REGULAR_EXPRESSION "calls.h:20: group_unnamed: the comment over its group does not name it.*calls.h:22: without_comment: no comment above.*calls.h:24: weak_without_comment: no comment above"
  FAIL_REGULAR_EXPRESSION "described_alone|group_first|group_named")
set_tests_properties(docs.public_calls_state_their_contract docs.contract_check_finds_calls_without_their_comment
  PROPERTIES LABELS check)
add_test(NAME docs.links_lead_somewhere
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_doc_links.cmake)
# The check itself, on a page with a missing file, a missing heading of its
# own and one of another page, beside links that lead somewhere (a heading
# with an apostrophe, a folder, a page's heading back) and ones it must not
# follow (off the site, in code).
add_test(NAME docs.link_check_finds_links_that_lead_nowhere
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/doc_links_fixture -P ${CMAKE_CURRENT_LIST_DIR}/check_doc_links.cmake)
set_tests_properties(docs.link_check_finds_links_that_lead_nowhere PROPERTIES
  PASS_REGULAR_EXPRESSION "README.md: gone.md: no such file.*README.md: #no-such-heading: no such heading.*README.md: docs/guide.md#nowhere: no such heading"
  FAIL_REGULAR_EXPRESSION "games-loop|#a-page|example.org|also_gone|not a link")
set_tests_properties(docs.links_lead_somewhere docs.link_check_finds_links_that_lead_nowhere PROPERTIES LABELS check)
